/*
 * On entry, finds the object, by name if one is given, reads the number that Pos selects and
 * writes it to the flowchart variable whose key the slot gives. Whatever is missing on the way,
 * the variable is not written and the block goes on. The summary is built from the same fields
 * without searching for the object.
 */
#include "commands/GetPosValue.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "flow/Block.h"
#include "flow/Flowchart.h"
#include "flow/Menu.h"

namespace game {

TB_REGISTER(GetPosValue, flow::Command) {
    r.Field("TargetObject", &GetPosValue::TargetObject);
    r.Field("TargetObjectName", &GetPosValue::TargetObjectName);
    r.Field("Pos", &GetPosValue::Pos);
    r.Field("TargetVariable", &GetPosValue::TargetVariable);
}
FLOW_MENU(GetPosValue, flow::MenuKind::Command, "Transform", "GetPosValue",
          "获得物体的x、y、scale_x、scale_y值")

namespace {

// Matches are exact and case matters, so "X" gives nullopt; that keeps an unknown name apart from
// a real reading of 0.
std::optional<float> Read(const engine::Transform& target, const std::string& pos) {
    if (pos == "x") return target.Position().x;
    if (pos == "y") return target.Position().y;
    if (pos == "scale_x") return target.LocalScale().x;
    if (pos == "scale_y") return target.LocalScale().y;
    if (pos == "scale_z") return target.LocalScale().z;
    if (pos == "rotation_z") return target.LocalEulerAngles().z;
    return std::nullopt;
}

}  // namespace

void GetPosValue::OnEnter() {
    if (!TargetObjectName.empty()) {
        engine::GameObject* found = engine::GameObject::Find(TargetObjectName);
        // A name that finds nothing clears TargetObject, even one set beforehand, so no value left
        // from another object is written.
        TargetObject = found ? found->GetTransform() : nullptr;
    }
    const flow::FloatVariable* variable = TargetVariable.Variable();
    const engine::Transform* target = TargetObject.Get();
    if (!variable) {
        // A literal has nowhere to put the value.
        engine::Log::Error("GetPosValue: TargetVariable is not a variable (block \"" +
                           (ParentBlock() ? ParentBlock()->blockName : std::string()) + "\")");
    } else if (target) {
        if (const std::optional<float> value = Read(*target, Pos))
            GetFlowchart()->SetFloatVariable(variable->key, *value);
    }
    Continue();
}

std::string GetPosValue::GetSummary() const {
    if (!TargetObjectName.empty()) return "获取" + TargetObjectName + " 的 " + Pos;
    if (!TargetObject) return "Error: No target";
    if (Pos.empty()) return {};
    return "获取" + TargetObject->Name() + " (Transform) 的 " + Pos;
}

}  // namespace game
