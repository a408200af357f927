/*
 * Moves variable values to and from the settings store under a key that is worked out when the
 * command runs. Both commands find the variable's type by trying casts in turn, and the type
 * selects the store's integer, float or string call. Failures are logged and the block continues
 * in every case.
 */
#include "flow/commands/SaveVariable.h"

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "engine/settings/SettingsStore.h"
#include "flow/Menu.h"

namespace flow {
namespace {

using engine::SettingsStore;

std::string Summary(const StringSlot& key, const VariableRef& variable) {
    if (!variable) return "Error: No variable selected";
    // Only an empty literal is reported. A key taken from a variable may be filled in later, so
    // OnEnter checks its value when the command runs.
    if (!key.Variable() && key.Literal().empty()) return "Error: No key set";
    return variable.Get()->key + " : " + key.Describe();
}

}  // namespace

TB_REGISTER(SaveVariable, Command) {
    r.Field("key", &SaveVariable::key);
    r.Field("variable", &SaveVariable::variable);
}
TB_REGISTER(LoadVariable, Command) {
    r.Field("key", &LoadVariable::key);
    r.Field("variable", &LoadVariable::variable);
}
FLOW_MENU(SaveVariable, MenuKind::Command, "Variable", "Save Variable",
          "Keeps a Boolean, Integer, Float or String variable in the settings store under a key.")
FLOW_MENU(LoadVariable, MenuKind::Command, "Variable", "Load Variable",
          "Reads a variable back from the settings store; a key that was never saved leaves it unchanged.")

void SaveVariable::OnEnter() {
    const std::string name = key.Value();
    Variable* target = variable.Get();
    // Tested first, so the casts below have a variable to work on and nothing is stored under an
    // empty name.
    if (name.empty() || !target) {
        engine::Log::Error("SaveVariable needs a key and a variable");
    } else if (auto* b = dynamic_cast<BooleanVariable*>(target)) {
        // Stored as an integer, 1 for true and 0 for false; LoadVariable reads it back the same
        // way.
        SettingsStore::SetInt(name, b->value ? 1 : 0);
    } else if (auto* i = dynamic_cast<IntegerVariable*>(target)) {
        SettingsStore::SetInt(name, i->value);
    } else if (auto* f = dynamic_cast<FloatVariable*>(target)) {
        SettingsStore::SetFloat(name, f->value);
    } else if (auto* s = dynamic_cast<StringVariable*>(target)) {
        SettingsStore::SetString(name, s->value);
    } else {
        // Vector3, GameObject and Transform variables end up here, and nothing is written for
        // them.
        engine::Log::Error("SaveVariable: a " + std::string(target->Kind()) + " variable (\"" + target->key +
                           "\") cannot be saved");
    }
    Continue();
}

std::string SaveVariable::GetSummary() const {
    return Summary(key, variable);
}

void LoadVariable::OnEnter() {
    const std::string name = key.Value();
    Variable* target = variable.Get();
    if (name.empty() || !target) {
        // A key that is not in the store skips the whole branch, so the variable keeps its value
        // and no error is logged, even for a kind that cannot be loaded.
        engine::Log::Error("LoadVariable needs a key and a variable");
    } else if (SettingsStore::HasKey(name)) {
        if (auto* b = dynamic_cast<BooleanVariable*>(target)) {
            // The current value serves as the fallback, passed as 1 or 0 to suit the integer call.
            // Any stored number but 0 loads as true, so 5 does too.
            b->value = SettingsStore::GetInt(name, b->value ? 1 : 0) != 0;
        } else if (auto* i = dynamic_cast<IntegerVariable*>(target)) {
            i->value = SettingsStore::GetInt(name, i->value);
        } else if (auto* f = dynamic_cast<FloatVariable*>(target)) {
            f->value = SettingsStore::GetFloat(name, f->value);
        } else if (auto* s = dynamic_cast<StringVariable*>(target)) {
            s->value = SettingsStore::GetString(name, s->value);
        } else {
            engine::Log::Error("LoadVariable: a " + std::string(target->Kind()) + " variable (\"" +
                               target->key + "\") cannot be loaded");
        }
    }
    Continue();
}

std::string LoadVariable::GetSummary() const {
    return Summary(key, variable);
}

}  // namespace flow
