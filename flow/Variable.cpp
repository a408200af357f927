/*
 * Turns flow variables' values into text and registers the variable components with the reflection
 * system. TypedVariable::ValueText picks a ToText overload by its value type, so a new kind of
 * variable needs an overload here as well as a registration. The typed variables name Variable as
 * their registered base, passing over the TypedVariable template between them, and so share its
 * "key" field.
 */
#include "flow/Variable.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"

namespace flow {

std::string ToText(bool value) {
    return value ? "true" : "false";
}

std::string ToText(int value) {
    return std::to_string(value);
}

std::string ToText(float value) {
    char text[32];
    // %g keeps six significant digits, so 0.5 gives "0.5" and 1234567 gives "1.23457e+06".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string ToText(const std::string& value) {
    return value;
}

std::string ToText(const engine::Vector3& value) {
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g)", static_cast<double>(value.x),
                  static_cast<double>(value.y), static_cast<double>(value.z));
    return text;
}

std::string ToText(const engine::Ref<engine::GameObject>& value) {
    // An empty reference reads as "None" and is not dereferenced.
    return value ? value->Name() : "None";
}

std::string ToText(const engine::Ref<engine::Transform>& value) {
    return value ? value->Name() : "None";
}

TB_REGISTER(Variable, engine::Component) {
    r.Field("key", &Variable::key);
}
TB_REGISTER(BooleanVariable, Variable) {
    r.Field("value", &BooleanVariable::value);
}
TB_REGISTER(IntegerVariable, Variable) {
    r.Field("value", &IntegerVariable::value);
}
TB_REGISTER(FloatVariable, Variable) {
    r.Field("value", &FloatVariable::value);
}
TB_REGISTER(StringVariable, Variable) {
    r.Field("value", &StringVariable::value);
}
TB_REGISTER(Vector3Variable, Variable) {
    r.Field("value", &Vector3Variable::value);
}
TB_REGISTER(GameObjectVariable, Variable) {
    r.Field("value", &GameObjectVariable::value);
}
TB_REGISTER(TransformVariable, Variable) {
    r.Field("value", &TransformVariable::value);
}

}  // namespace flow
