// Flowchart variables: a key and a typed value, kept as components on the flowchart's object
// (so copies of the object copy them, and value slots can point at them).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace flow {

// Text forms of values, for summaries and log lines.
std::string ToText(bool value);
std::string ToText(int value);
std::string ToText(float value);
std::string ToText(const std::string& value);
std::string ToText(const engine::Vector3& value);
std::string ToText(const engine::Ref<engine::GameObject>& value);
std::string ToText(const engine::Ref<engine::Transform>& value);

class Variable : public engine::Component {
    TB_COMPONENT(Variable)
  public:
    std::string key;

    // The kind as scene data name it: "Boolean", "Integer", "Float", "String", "Vector3",
    // "GameObject", "Transform".
    virtual std::string_view Kind() const = 0;
    // The value as text, for summaries and log lines.
    virtual std::string ValueText() const = 0;
};

template <class T>
class TypedVariable : public Variable {
  public:
    using ValueType = T;
    T value{};

    std::string ValueText() const override { return ToText(value); }
};

class BooleanVariable : public TypedVariable<bool> {
    TB_COMPONENT(BooleanVariable)
  public:
    static constexpr std::string_view kKind = "Boolean";
    std::string_view Kind() const override { return kKind; }
};

class IntegerVariable : public TypedVariable<int> {
    TB_COMPONENT(IntegerVariable)
  public:
    static constexpr std::string_view kKind = "Integer";
    std::string_view Kind() const override { return kKind; }
};

class FloatVariable : public TypedVariable<float> {
    TB_COMPONENT(FloatVariable)
  public:
    static constexpr std::string_view kKind = "Float";
    std::string_view Kind() const override { return kKind; }
};

class StringVariable : public TypedVariable<std::string> {
    TB_COMPONENT(StringVariable)
  public:
    static constexpr std::string_view kKind = "String";
    std::string_view Kind() const override { return kKind; }
};

class Vector3Variable : public TypedVariable<engine::Vector3> {
    TB_COMPONENT(Vector3Variable)
  public:
    static constexpr std::string_view kKind = "Vector3";
    std::string_view Kind() const override { return kKind; }
};

class GameObjectVariable : public TypedVariable<engine::Ref<engine::GameObject>> {
    TB_COMPONENT(GameObjectVariable)
  public:
    static constexpr std::string_view kKind = "GameObject";
    std::string_view Kind() const override { return kKind; }
};

class TransformVariable : public TypedVariable<engine::Ref<engine::Transform>> {
    TB_COMPONENT(TransformVariable)
  public:
    static constexpr std::string_view kKind = "Transform";
    std::string_view Kind() const override { return kKind; }
};

}  // namespace flow
