/*
 * Compares one expected fact with the state of the running game and answers with nothing, or with
 * a message that names both sides. CheckExpectation picks the check by the step's kind; a check
 * looks up what the step names, reports it if it is missing, and only then compares. The state is
 * read at the moment of the call, so an answer holds for that moment only. Several checks read
 * step.expected without testing its type, because the parser in PlayScript.cpp has done so; an
 * ExpectStep built by hand must keep the same shape.
 */
#include "app/script/Expectations.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/Files.h"
#include "engine/io/JsonRead.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/Flowchart.h"
#include "game/GameFacade.h"
#include "ui/BasePanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using nlohmann::json;
using Failure = std::optional<std::string>;

Failure Mismatch(const std::string& expected, const std::string& found) {
    return "expected " + expected + ", found " + found;
}

// A value as compact JSON, cut when long: an expected or found value may be nested very deep.
std::string Text(const json& value) {
    return engine::json_read::Describe(value, 1000, 16);
}

std::string Quoted(std::string_view text) {
    return std::string("\"").append(text).append("\"");
}

// Depth first, the object before its children: a parent wins over a descendant of the same name,
// and an earlier child's whole subtree over a later child.
engine::GameObject* FindInTree(engine::GameObject& object, std::string_view name) {
    if (object.Name() == name) return &object;
    for (const auto& child : object.Children())
        if (engine::GameObject* found = FindInTree(*child, name)) return found;
    return nullptr;
}

// The bound is inclusive: expected 2.5 and found 2.75 agree at a tolerance of 0.25. An expected
// value that is no number gives false instead of the exception get<double>() would throw.
bool Near(const json& expected, double found, float tolerance) {
    return expected.is_number() && std::fabs(expected.get<double>() - found) <= tolerance;
}

// An empty name has two meanings, which hasPicture separates: true means a component is there
// without a sprite, false means the object has neither component. A SpriteRenderer is asked before
// an Image, so it decides when both are present.
std::string SpriteName(const engine::GameObject& object, bool& hasPicture) {
    hasPicture = true;
    if (const auto* renderer = object.GetComponent<engine::SpriteRenderer>())
        return renderer->sprite ? renderer->sprite->Name() : std::string();
    if (const auto* image = object.GetComponent<engine::Image>())
        return image->sprite ? image->sprite->Name() : std::string();
    hasPicture = false;
    return {};
}

// A missing object is a failure even when the step expects it to be inactive. The get<bool>() and
// get<std::string>() calls below rely on ObjectExpectation having checked the type for each kind.
Failure CheckObject(const ExpectStep& step) {
    engine::GameObject* object = FindAnyObject(step.subject);
    if (!object) return Mismatch("an object " + Quoted(step.subject), "none");
    switch (step.kind) {
        case ExpectKind::Active: {
            const bool active = object->ActiveInHierarchy();
            if (active == step.expected.get<bool>()) return std::nullopt;
            // The two states differ here, so the expected one is the opposite of what was found;
            // that is why the words look swapped.
            return Mismatch(Quoted(step.subject) + (active ? " inactive" : " active"),
                            active ? "active" : "inactive");
        }
        case ExpectKind::Sprite: {
            bool hasPicture = false;
            const std::string name = SpriteName(*object, hasPicture);
            if (!hasPicture)
                return Mismatch("a sprite on " + Quoted(step.subject), "no sprite renderer or image");
            // An expected "" holds for a renderer or image that has no sprite, since SpriteName
            // gives an empty name for it.
            if (name == step.expected.get<std::string>()) return std::nullopt;
            return Mismatch("sprite " + Text(step.expected), name.empty() ? "none" : Quoted(name));
        }
        case ExpectKind::Text: {
            const auto* text = object->GetComponent<engine::Text>();
            if (!text) return Mismatch("a text on " + Quoted(step.subject), "none");
            if (text->text == step.expected.get<std::string>()) return std::nullopt;
            return Mismatch("text " + Text(step.expected), Text(json(text->text)));
        }
        case ExpectKind::Position: {
            const engine::Vector3 p = object->GetTransform()->Position();
            const json& e = step.expected;
            // The parser lets through only two or three numbers, so e[0] and e[1] exist. Without a
            // third, z is not looked at: [1, 2] holds for an object at (1, 2, 7).
            const bool holds = Near(e[0], p.x, step.tolerance) && Near(e[1], p.y, step.tolerance) &&
                               (e.size() < 3 || Near(e[2], p.z, step.tolerance));
            if (holds) return std::nullopt;
            return Mismatch("position " + Text(e) + " of " + Quoted(step.subject),
                            Text(json::array({p.x, p.y, p.z})));
        }
        // CheckExpectation sends only the four kinds above here.
        default:
            return std::nullopt;
    }
}

Failure CheckPanel(const ExpectStep& step) {
    // An empty stack is compared as an empty name. The parser refuses an empty "panelOnTop", so an
    // empty stack cannot pass for a match.
    BasePanel* top = UIManager::Instance().TopPanel();
    const std::string found = top ? top->GetGameObject()->Name() : std::string();
    if (found == step.subject) return std::nullopt;
    return Mismatch("panel " + Quoted(step.subject) + " on top",
                    found.empty() ? "an empty stack" : Quoted(found));
}

Failure CheckLog(const ExpectStep& step, const engine::LogCapture& log) {
    const bool found = step.level ? log.Contains(*step.level, step.subject) : log.Contains(step.subject);
    if (found) return std::nullopt;
    return Mismatch("a log line with " + Quoted(step.subject),
                    "none in " + std::to_string(log.Lines().size()) + " lines");
}

// The variable's value as JSON, and whether it equals the expected one.
bool VariableMatches(const flow::Variable& variable, const ExpectStep& step, json& found) {
    const json& e = step.expected;
    // In each branch found is set before the comparison, because the caller puts it in the message
    // when the values differ. An expected value of the wrong JSON type is a mismatch, not an
    // error.
    if (const auto* b = dynamic_cast<const flow::BooleanVariable*>(&variable)) {
        found = b->value;
        return e.is_boolean() && e.get<bool>() == b->value;
    }
    if (const auto* i = dynamic_cast<const flow::IntegerVariable*>(&variable)) {
        found = i->value;
        // Only a whole JSON number will do: 3 matches a value of 3, 3.0 does not, and the
        // tolerance plays no part. A float variable takes either form.
        return e.is_number_integer() && e.get<long long>() == i->value;
    }
    if (const auto* f = dynamic_cast<const flow::FloatVariable*>(&variable)) {
        found = f->value;
        return Near(e, f->value, step.tolerance);
    }
    if (const auto* s = dynamic_cast<const flow::StringVariable*>(&variable)) {
        found = s->value;
        return e.is_string() && e.get<std::string>() == s->value;
    }
    if (const auto* v = dynamic_cast<const flow::Vector3Variable*>(&variable)) {
        found = json::array({v->value.x, v->value.y, v->value.z});
        return e.is_array() && e.size() == 3 && Near(e[0], v->value.x, step.tolerance) &&
               Near(e[1], v->value.y, step.tolerance) && Near(e[2], v->value.z, step.tolerance);
    }
    // Other variable types can be shown in the message but never match.
    found = variable.ValueText();
    return false;
}

Failure CheckVariable(const ExpectStep& step) {
    flow::Flowchart* flowchart = nullptr;
    std::string owner = "the data flowchart";
    // An empty name means the script gave no flowchart. Without a facade the pointer stays null
    // and is reported below.
    if (step.flowchart.empty()) {
        if (GameFacade* facade = GameFacade::Instance()) flowchart = facade->DataFlowchart.Get();
    } else {
        owner = "the flowchart of " + Quoted(step.flowchart);
        // An object that is missing and one without a Flowchart end in the same message.
        if (engine::GameObject* object = FindAnyObject(step.flowchart))
            flowchart = object->GetComponent<flow::Flowchart>();
    }
    if (!flowchart) return Mismatch(owner, "none");
    const flow::Variable* variable = flowchart->FindVariable(step.subject);
    if (!variable) return Mismatch("a variable " + Quoted(step.subject) + " in " + owner, "none");
    json found;
    if (VariableMatches(*variable, step, found)) return std::nullopt;
    return Mismatch(Quoted(step.subject) + " = " + Text(step.expected), Text(found));
}

// The store gives a key's value only as the kind it holds: a read as another kind returns the
// default, so two different defaults tell the kinds apart.
json SettingValue(const std::string& key) {
    // A stored 7 reads as 7 both times and is returned. A stored 2.5 reads as 0 and 1, which
    // differ, then as 2.5 twice. A stored string fails both pairs and is left for GetString. A
    // missing key would also get that far, so CheckSetting asks HasKey first.
    const int intA = engine::SettingsStore::GetInt(key, 0);
    if (intA == engine::SettingsStore::GetInt(key, 1)) return intA;
    const float floatA = engine::SettingsStore::GetFloat(key, 0.0f);
    if (floatA == engine::SettingsStore::GetFloat(key, 1.0f)) return floatA;
    return engine::SettingsStore::GetString(key);
}

Failure CheckSetting(const ExpectStep& step) {
    if (!engine::SettingsStore::HasKey(step.subject))
        return Mismatch(Quoted(step.subject) + " set", "no such key");
    const json found = SettingValue(step.subject);
    const json& e = step.expected;
    // The kinds must agree as well as the values: an expected 1 does not match a stored float 1.0,
    // nor 1.0 a stored integer 1. The small tolerance is needed because a stored 0.1f, widened to
    // double, is not the script's 0.1.
    bool holds = false;
    if (e.is_number_integer())
        holds = found.is_number_integer() && found == e;
    else if (e.is_number_float())
        holds = found.is_number_float() && Near(e, found.get<double>(), 1e-6f);
    else
        holds = found.is_string() && found == e;
    if (holds) return std::nullopt;
    return Mismatch(Quoted(step.subject) + " = " + Text(e), Text(found));
}

Failure CheckFile(const ExpectStep& step) {
    const std::filesystem::path path =
        std::filesystem::path(engine::Platform::PersistentDataPath()) / step.subject;
    const std::optional<std::string> text = engine::Files::ReadText(path);
    if (!text) return Mismatch("the file " + Quoted(step.subject), "none");
    // With false as the third argument a syntax error gives a discarded value instead of an
    // exception.
    const json document = json::parse(*text, nullptr, false);
    if (document.is_discarded())
        return Mismatch("JSON in " + Quoted(step.subject), "text that does not parse");
    // The constructor throws on a malformed pointer, outside the try below; Expectation has
    // already built the same pointer once to rule that out. An empty pointer means the whole
    // document.
    const json::json_pointer pointer(step.pointer);
    const std::string where = Quoted(step.subject) + (step.pointer.empty() ? "" : " at " + step.pointer);
    // An index too large for an array index throws even from contains().
    const json* found = nullptr;
    try {
        if (document.contains(pointer)) found = &document.at(pointer);
    } catch (const json::exception&) {
        found = nullptr;
    }
    if (!found) return Mismatch(where + " = " + Text(step.expected), "nothing there");
    // No tolerance here. The JSON library compares numbers by value, so 1 equals 1.0, and the
    // order of an object's keys does not matter.
    if (*found == step.expected) return std::nullopt;
    return Mismatch(where + " = " + Text(step.expected), Text(*found));
}

}  // namespace

// For "Level1/Key", Level1 is searched at any depth and "Key" is then handed to that object's
// Transform::Find. If that finds nothing, the search goes on with the next root; within one root
// only the first Level1 is tried.
engine::GameObject* FindAnyObject(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : engine::Scene::Active().Roots()) {
        engine::GameObject* found = FindInTree(*root, first);
        if (!found) continue;
        if (slash == std::string_view::npos) return found;
        if (engine::Transform* below = found->GetTransform()->Find(path.substr(slash + 1)))
            return below->GetGameObject();
    }
    return nullptr;
}

std::optional<std::string> CheckExpectation(const ExpectStep& step, const engine::LogCapture& log) {
    switch (step.kind) {
        case ExpectKind::PanelOnTop:
            return CheckPanel(step);
        case ExpectKind::Active:
        case ExpectKind::Sprite:
        case ExpectKind::Text:
        case ExpectKind::Position:
            return CheckObject(step);
        case ExpectKind::Log:
            return CheckLog(step, log);
        case ExpectKind::Variable:
            return CheckVariable(step);
        case ExpectKind::Setting:
            return CheckSetting(step);
        case ExpectKind::File:
            return CheckFile(step);
    }
    // A kind without a case above counts as holding, so a new ExpectKind needs its case here or
    // its steps pass unchecked.
    return std::nullopt;
}

}  // namespace game
