// A value slot of whichever type a variable has: what a condition compares a variable with, or
// what a set-variable command writes into it. Read from scene data once the variable is known.
#pragma once

#include <string>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "flow/ValueSlot.h"

namespace engine {
class LoadContext;
class CloneMap;
}  // namespace engine

namespace flow {

using AnyValue =
    std::variant<BooleanSlot, IntegerSlot, FloatSlot, StringSlot, Vector3Slot, GameObjectSlot, TransformSlot>;

// Reads `value` as a slot of the type of `variable` (a literal or {"variable": "Key"} of the
// same type); errors name the mismatch.
void ReadAnyValue(AnyValue& out, const Variable& variable, const nlohmann::json& value,
                  engine::LoadContext& context);
void CopyAnyValue(AnyValue& to, const AnyValue& from, const engine::CloneMap& map);
// Whether the value has the type of the variable.
bool SameType(const AnyValue& value, const Variable& variable);
std::string Describe(const AnyValue& value);

}  // namespace flow
