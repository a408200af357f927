/*
 * Chooses the slot type at run time and leaves the work on it to that slot's FieldCodec. Reading
 * matches the variable's dynamic type against each slot's VariableType, while copying, comparing
 * and describing visit the alternative the value already holds.
 */
#include "flow/AnyValue.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldCodec.h"

namespace flow {
namespace {

template <class Slot>
bool ReadAs(AnyValue& out, const Variable& variable, const nlohmann::json& value,
            engine::LoadContext& context) {
    // A mismatch leaves `out` alone, so the caller can try the next slot type.
    if (!dynamic_cast<const typename Slot::VariableType*>(&variable)) return false;
    Slot slot;
    engine::FieldCodec<Slot>::Read(slot, value, context);
    out = std::move(slot);
    return true;
}

}  // namespace

void ReadAnyValue(AnyValue& out, const Variable& variable, const nlohmann::json& value,
                  engine::LoadContext& context) {
    // The || chain stops at the first matching type, so at most one slot is read; when none
    // matches, `out` keeps its old value.
    ReadAs<BooleanSlot>(out, variable, value, context) ||
        ReadAs<IntegerSlot>(out, variable, value, context) ||
        ReadAs<FloatSlot>(out, variable, value, context) ||
        ReadAs<StringSlot>(out, variable, value, context) ||
        ReadAs<Vector3Slot>(out, variable, value, context) ||
        ReadAs<GameObjectSlot>(out, variable, value, context) ||
        ReadAs<TransformSlot>(out, variable, value, context);
}

void CopyAnyValue(AnyValue& to, const AnyValue& from, const engine::CloneMap& map) {
    std::visit(
        [&to, &map](const auto& slot) {
            // Filled first and then moved in, so `to` may hold a different alternative beforehand.
            std::decay_t<decltype(slot)> copy;
            engine::FieldCodec<std::decay_t<decltype(slot)>>::Copy(copy, slot, map);
            to = std::move(copy);
        },
        from);
}

bool SameType(const AnyValue& value, const Variable& variable) {
    return std::visit(
        [&variable](const auto& slot) {
            // The pointer form of the cast gives null on a mismatch instead of throwing.
            return dynamic_cast<const typename std::decay_t<decltype(slot)>::VariableType*>(&variable) !=
                   nullptr;
        },
        value);
}

std::string Describe(const AnyValue& value) {
    return std::visit([](const auto& slot) { return slot.Describe(); }, value);
}

}  // namespace flow
