// Value slots: a command field that holds either a literal or a reference to a flowchart
// variable of the same type; reading it gives the literal or the variable's current value.
// In scene data a slot is its literal (1.5, true, "text", [x, y, z], {"ref": "door"}) or
// {"variable": "Key"}, a variable of the flowchart being read.
#pragma once

#include <string>
#include <utility>

#include "engine/reflect/FieldCodecFwd.h"
#include "flow/Variable.h"

namespace flow {

template <class T, class V>
class ValueSlot {
  public:
    using ValueType = T;
    using VariableType = V;

    ValueSlot() = default;
    ValueSlot(T literal) : literal_(std::move(literal)) {}

    // The variable's value when the slot refers to a (still existing) variable, else the literal.
    T Value() const {
        if (const V* variable = variable_.Get()) return variable->value;
        return literal_;
    }
    V* Variable() const { return variable_.Get(); }
    const T& Literal() const { return literal_; }
    void SetLiteral(T literal) {
        literal_ = std::move(literal);
        variable_ = nullptr;
    }
    void SetVariable(V* variable) { variable_ = variable; }
    // Writes the variable when the slot refers to one, else the literal.
    void Assign(T value) {
        if (V* variable = variable_.Get())
            variable->value = std::move(value);
        else
            literal_ = std::move(value);
    }
    // "Volume" for a variable reference, the literal's text otherwise (summaries).
    std::string Describe() const;

  private:
    T literal_{};
    engine::Ref<V> variable_;
};

using BooleanSlot = ValueSlot<bool, BooleanVariable>;
using IntegerSlot = ValueSlot<int, IntegerVariable>;
using FloatSlot = ValueSlot<float, FloatVariable>;
using StringSlot = ValueSlot<std::string, StringVariable>;
using Vector3Slot = ValueSlot<engine::Vector3, Vector3Variable>;
using GameObjectSlot = ValueSlot<engine::Ref<engine::GameObject>, GameObjectVariable>;
using TransformSlot = ValueSlot<engine::Ref<engine::Transform>, TransformVariable>;

template <class T, class V>
std::string ValueSlot<T, V>::Describe() const {
    if (const V* variable = variable_.Get()) return variable->key;
    return ToText(literal_);
}

}  // namespace flow

namespace engine {
#define FLOW_SLOT_CODEC(Slot)                                                           \
    template <>                                                                         \
    struct FieldCodec<flow::Slot, void> {                                               \
        static void Read(flow::Slot& out, const nlohmann::json& value, LoadContext& c); \
        static void Copy(flow::Slot& to, const flow::Slot& from, const CloneMap& map);  \
    };
FLOW_SLOT_CODEC(BooleanSlot)
FLOW_SLOT_CODEC(IntegerSlot)
FLOW_SLOT_CODEC(FloatSlot)
FLOW_SLOT_CODEC(StringSlot)
FLOW_SLOT_CODEC(Vector3Slot)
FLOW_SLOT_CODEC(GameObjectSlot)
FLOW_SLOT_CODEC(TransformSlot)
#undef FLOW_SLOT_CODEC

}  // namespace engine
