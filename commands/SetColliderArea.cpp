/*
 * Copies two values from one box collider to another and goes on; the summary tells which of the
 * two is missing.
 */
#include "commands/SetColliderArea.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/reflect/Register.h"
#include "flow/Menu.h"

namespace game {

TB_REGISTER(SetColliderArea, flow::Command) {
    r.Field("Target", &SetColliderArea::Target);
    r.Field("boxArea", &SetColliderArea::boxArea);
}
FLOW_MENU(SetColliderArea, flow::MenuKind::Command, "Sprite", "SetColliderArea",
          "改变目标BoxCollider2D的点击区域")

void SetColliderArea::OnEnter() {
    engine::BoxCollider2D* target = Target.Get();
    const engine::BoxCollider2D* area = boxArea.Get();
    if (!target || !area) return;
    // No transform is read, so the template lends its shape but not the place of its object.
    target->offset = area->offset;
    target->size = area->size;
    Continue();
}

std::string SetColliderArea::GetSummary() const {
    // Target is checked first, so with both missing only that is reported.
    if (!Target) return "Error: No target BoxCollider2D specified";
    if (!boxArea) return "Error: No BoxArea ";
    return "target: " + Target->Name() + "  Area: " + boxArea->Name();
}

}  // namespace game
