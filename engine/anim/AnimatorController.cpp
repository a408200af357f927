#include "engine/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/reflect/LoadContext.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

int StateIndex(const AnimatorLayer& layer, const nlohmann::json& value, const char* key,
               LoadContext& context) {
    if (!value.is_string()) {
        context.Error(std::string("\"") + key + "\" needs a state name");
        return -1;
    }
    const int index = layer.FindState(value.get<std::string>());
    if (index < 0) context.Error("no state \"" + value.get<std::string>() + "\" in this layer");
    return index;
}

void ReadStates(const nlohmann::json& states, AnimatorLayer& layer, const std::string& place,
                LoadContext& context) {
    for (std::size_t i = 0; i < states.size(); ++i) {
        context.SetPlace(place + ".states[" + std::to_string(i) + "]");
        const nlohmann::json& entry = states[i];
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            context.Error("a state is {\"name\": ..., \"clip\": \"Animations/...\", \"speed\": 1}");
            continue;
        }
        AnimatorState state;
        state.name = entry["name"].get<std::string>();
        if (layer.FindState(state.name) >= 0) context.Error("a second state named \"" + state.name + "\"");
        if (auto clip = entry.find("clip"); clip != entry.end() && !clip->is_null()) {
            const std::string clipPath = clip->is_string() ? clip->get<std::string>() : std::string();
            state.clip = clipPath.empty() ? nullptr : Resources::Load<AnimationClip>(clipPath);
            if (!state.clip) context.Error("animation clip " + clip->dump() + " not found or not valid");
        }
        if (auto speed = entry.find("speed"); speed != entry.end()) {
            if (speed->is_number())
                state.speed = speed->get<float>();
            else
                context.Error("\"speed\" needs a number");
        }
        layer.states.push_back(std::move(state));
    }
}

void ReadTransitions(const nlohmann::json& transitions, const AnimatorController& controller,
                     AnimatorLayer& layer, const std::string& place, LoadContext& context) {
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        context.SetPlace(place + ".transitions[" + std::to_string(i) + "]");
        const nlohmann::json& entry = transitions[i];
        if (!entry.is_object() || !entry.contains("from") || !entry.contains("to")) {
            context.Error(
                "a transition is {\"from\": state or \"*\", \"to\": state, \"conditions\": [...], "
                "\"exitTime\": t}");
            continue;
        }
        AnimatorTransition transition;
        const bool fromAny = entry["from"] == "*";
        transition.from = fromAny ? -1 : StateIndex(layer, entry["from"], "from", context);
        transition.to = StateIndex(layer, entry["to"], "to", context);
        for (const auto& condition : entry.value("conditions", nlohmann::json::array())) {
            const std::string name = condition.is_object() ? condition.value("parameter", "") : "";
            const int parameter = controller.FindParameter(name);
            if (parameter < 0) {
                context.Error("a condition names no declared parameter: " + condition.dump());
                continue;
            }
            const auto value = condition.find("value");
            transition.conditions.push_back(
                {parameter, value == condition.end() || (value->is_boolean() && *value)});
        }
        if (auto exit = entry.find("exitTime"); exit != entry.end()) {
            if (exit->is_number() && exit->get<float>() >= 0.0f)
                transition.exitTime = exit->get<float>();
            else
                context.Error("\"exitTime\" needs a normalized time of at least 0");
        }
        // Nothing to wait for: it would fire at once and in every frame.
        if (transition.conditions.empty() && transition.exitTime < 0.0f)
            context.Error("a transition needs conditions, an exit time or both");
        layer.transitions.push_back(std::move(transition));
    }
}

}  // namespace

int AnimatorLayer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::unique_ptr<AnimatorController> AnimatorController::LoadFile(const std::filesystem::path& file,
                                                                 std::string_view path) {
    const std::optional<std::string> text = Files::ReadText(file);
    const nlohmann::json document = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!document.is_object()) {
        Log::Error(file.string() + ": not a JSON object");
        return nullptr;
    }
    LoadContext context(std::string(path) + std::string(kEndings[0]));
    auto controller = std::unique_ptr<AnimatorController>(new AnimatorController());
    controller->path_ = std::string(path);

    context.SetPlace("parameters");
    const nlohmann::json parameters = document.value("parameters", nlohmann::json::object());
    for (const auto& [name, value] : parameters.items()) {
        if (!value.is_boolean()) context.Error("parameter \"" + name + "\" needs a default of true or false");
        controller->parameters_.push_back({name, value.is_boolean() && value.get<bool>()});
    }
    const nlohmann::json layers = document.value("layers", nlohmann::json::array());
    if (layers.empty()) {
        context.SetPlace("layers");
        context.Error("a controller needs at least one layer");
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const std::string place = "layers[" + std::to_string(i) + "]";
        context.SetPlace(place);
        const nlohmann::json& entry = layers[i];
        AnimatorLayer& layer = controller->layers_.emplace_back();
        if (!entry.is_object() || !entry.contains("states") || !entry["states"].is_array() ||
            entry["states"].empty()) {
            context.Error("a layer needs \"states\"");
            continue;
        }
        layer.name = entry.value("name", "");
        ReadStates(entry["states"], layer, place, context);
        context.SetPlace(place);
        if (auto initial = entry.find("defaultState"); initial != entry.end())
            layer.defaultState = std::max(0, StateIndex(layer, *initial, "defaultState", context));
        ReadTransitions(entry.value("transitions", nlohmann::json::array()), *controller, layer, place,
                        context);
    }
    if (context.Failed()) {
        for (const std::string& error : context.Errors()) Log::Error(error);
        return nullptr;
    }
    return controller;
}

void FieldCodec<const AnimatorController*, void>::Read(const AnimatorController*& out,
                                                       const nlohmann::json& value, LoadContext& context) {
    if (value.is_null()) {
        out = nullptr;
        return;
    }
    if (!value.is_string()) {
        context.Error("expected an animator controller path such as \"Animations/Door\", found " +
                      value.dump());
        return;
    }
    const std::string path = value.get<std::string>();
    out = Resources::Load<AnimatorController>(path);
    if (!out) context.Error("animator controller \"" + path + "\" not found or not valid");
}

}  // namespace engine
