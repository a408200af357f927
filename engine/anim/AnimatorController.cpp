/*
 * Turns a JSON controller document into an AnimatorController, and a controller path in scene data
 * into a pointer through Resources. LoadFile reads the parameters first, then, layer by layer, the
 * states, the default state and the transitions, because the later parts name the earlier ones and
 * are stored as indices into them. A mistake in the content is recorded in one shared LoadContext
 * and reading goes on, so a single load can report several. Half-read data may therefore exist for
 * a while, but a controller with any recorded error is dropped at the end.
 */
#include "engine/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/io/AssetFiles.h"
#include "engine/io/JsonRead.h"
#include "engine/reflect/LoadContext.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// The list under `key`, empty when there is none; anything but a list is an error.
const nlohmann::json& List(const nlohmann::json& object, const char* key, LoadContext& context) {
    // Static because the function returns a reference: the empty list has to outlive the call. A
    // list that is found is returned in place, so it lives only as long as the parsed document.
    static const nlohmann::json kNone = nlohmann::json::array();
    const auto* found = json_read::Member(object, key);
    if (!found) return kNone;
    if (found->is_array()) return *found;
    context.Error(std::string("\"") + key + "\" must be a list, found " + json_read::Describe(*found));
    return kNone;
}

// Turns a state name into its index in the layer, or records an error and gives -1. In a
// transition's `from`, -1 also means any state, so a failed lookup is told apart only by the
// recorded error, which makes LoadFile drop the controller.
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

// Appends the layer's states in list order, so a state's index is its position in the file. A
// skipped entry would shift the ones after it, but skipping also records an error and the load
// fails.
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
        // Checked before the state is appended, or it would find itself.
        if (layer.FindState(state.name) >= 0) context.Error("a second state named \"" + state.name + "\"");
        // A missing or null clip is allowed and leaves the state without animation. A value that
        // is not a string becomes an empty path, so it ends in the same error as a clip that fails
        // to load.
        if (auto clip = entry.find("clip"); clip != entry.end() && !clip->is_null()) {
            const std::string clipPath = clip->is_string() ? clip->get<std::string>() : std::string();
            state.clip = clipPath.empty() ? nullptr : Resources::Load<AnimationClip>(clipPath);
            if (!state.clip)
                context.Error("animation clip " + json_read::Describe(*clip) + " not found or not valid");
        }
        if (auto speed = entry.find("speed"); speed != entry.end()) {
            if (const auto number = json_read::Finite<float>(*speed))
                state.speed = *number;
            else
                context.Error("\"speed\" needs a finite number, found " + json_read::Describe(*speed));
        }
        layer.states.push_back(std::move(state));
    }
}

// Needs the layer's states and the controller's parameters to be complete, since names are
// resolved to indices here.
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
        // The wildcard is tested before any lookup, so a state named "*" can't be named as a
        // source. `to` has no wildcard: "*" there is looked up as an ordinary state name.
        const bool fromAny = entry["from"] == "*";
        transition.from = fromAny ? -1 : StateIndex(layer, entry["from"], "from", context);
        transition.to = StateIndex(layer, entry["to"], "to", context);
        const nlohmann::json& conditions = List(entry, "conditions", context);
        for (const auto& condition : conditions) {
            const int parameter = controller.FindParameter(json_read::StringOr(condition, "parameter", ""));
            if (parameter < 0) {
                context.Error("a condition names no declared parameter: " + json_read::Describe(condition));
                continue;
            }
            const auto* value = json_read::Member(condition, "value");
            if (value && !value->is_boolean()) {
                context.Error("a condition's \"value\" is true or false, found " +
                              json_read::Describe(*value));
                continue;
            }
            // Without "value" the condition asks for true: {"parameter": "open"} holds while open
            // is true, and adding "value": false reverses it.
            transition.conditions.push_back({parameter, !value || value->get<bool>()});
        }
        // Negative times are refused because a negative exitTime stands for none; 0 is valid, and
        // 0.5 means halfway through the clip. A refused time leaves -1, so a transition without
        // conditions then gets the next error as well.
        if (auto exit = entry.find("exitTime"); exit != entry.end()) {
            if (const auto time = json_read::Finite<float>(*exit); time && *time >= 0.0f)
                transition.exitTime = *time;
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
    const std::optional<std::string> text = AssetFiles::ReadText(file);
    // Stays the reported reason when the file gives no text, since Parse is not called then.
    std::string parseError = "cannot be read";
    const std::optional<nlohmann::json> parsed = text ? json_read::Parse(*text, parseError) : std::nullopt;
    if (!parsed || !parsed->is_object()) {
        Log::Error(file.string() + ": not a JSON object (" + (parsed ? "another value" : parseError) + ")");
        return nullptr;
    }
    const nlohmann::json& document = *parsed;
    // Errors name the resource with its ending, for example Animations/Door.controller.json.
    LoadContext context(std::string(path) + std::string(kEndings[0]));
    auto controller = std::unique_ptr<AnimatorController>(new AnimatorController());
    controller->path_ = std::string(path);

    context.SetPlace("parameters");
    static const nlohmann::json kNoParameters = nlohmann::json::object();
    const auto* parameterObject = json_read::Member(document, "parameters");
    if (parameterObject && !parameterObject->is_object())
        context.Error("\"parameters\" must map names to true or false, found " +
                      json_read::Describe(*parameterObject));
    const nlohmann::json& parameters =
        parameterObject && parameterObject->is_object() ? *parameterObject : kNoParameters;
    // nlohmann::json keeps object keys sorted, so indices follow the names and not the file:
    // "open" written before "busy" still gives busy 0 and open 1.
    for (const auto& [name, value] : parameters.items()) {
        if (!value.is_boolean()) context.Error("parameter \"" + name + "\" needs a default of true or false");
        // Added even when its default is wrong, so conditions that use the name don't report it as
        // undeclared too.
        controller->parameters_.push_back({name, value.is_boolean() && value.get<bool>()});
    }
    context.SetPlace("layers");
    const nlohmann::json& layers = List(document, "layers", context);
    if (layers.empty()) {
        context.SetPlace("layers");
        context.Error("a controller needs at least one layer");
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const std::string place = "layers[" + std::to_string(i) + "]";
        context.SetPlace(place);
        const nlohmann::json& entry = layers[i];
        // The reference holds only until the next emplace_back, so each round takes its own.
        AnimatorLayer& layer = controller->layers_.emplace_back();
        if (!entry.is_object() || !entry.contains("states") || !entry["states"].is_array() ||
            entry["states"].empty()) {
            context.Error("a layer needs \"states\"");
            continue;
        }
        if (const auto* name = json_read::Member(entry, "name")) {
            if (name->is_string())
                layer.name = name->get<std::string>();
            else
                context.Error("\"name\" must be a string");
        }
        ReadStates(entry["states"], layer, place, context);
        // ReadStates left the place at its last state; errors from here on belong to the layer.
        context.SetPlace(place);
        // Without the key the first state is the default. A failed lookup gives -1, which max
        // turns into 0 to keep the index in range.
        if (auto initial = entry.find("defaultState"); initial != entry.end())
            layer.defaultState = std::max(0, StateIndex(layer, *initial, "defaultState", context));
        ReadTransitions(List(entry, "transitions", context), *controller, layer, place, context);
    }
    if (context.Failed()) {
        for (const std::string& error : context.Errors()) Log::Error(error);
        return nullptr;
    }
    return controller;
}

// Null is a valid value and clears the field. A value of another type leaves `out` as it was,
// while a path that fails to load sets it to null; both record an error.
void FieldCodec<const AnimatorController*, void>::Read(const AnimatorController*& out,
                                                       const nlohmann::json& value, LoadContext& context) {
    if (value.is_null()) {
        out = nullptr;
        return;
    }
    if (!value.is_string()) {
        context.Error("expected an animator controller path such as \"Animations/Door\", found " +
                      json_read::Describe(value));
        return;
    }
    const std::string path = value.get<std::string>();
    out = Resources::Load<AnimatorController>(path);
    if (!out) context.Error("animator controller \"" + path + "\" not found or not valid");
}

}  // namespace engine
