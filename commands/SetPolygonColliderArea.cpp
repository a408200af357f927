/*
 * Copies the paths of one polygon collider to another by index and then goes on; the summary names
 * the first of the two that is missing.
 */
#include "commands/SetPolygonColliderArea.h"

#include "engine/core/Log.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/reflect/Register.h"
#include "flow/Menu.h"

namespace game {

TB_REGISTER(SetPolygonColliderArea, flow::Command) {
    r.Field("Target", &SetPolygonColliderArea::Target);
    r.Field("polygonArea", &SetPolygonColliderArea::polygonArea);
}
FLOW_MENU(SetPolygonColliderArea, flow::MenuKind::Command, "Sprite", "SetPolygonColliderArea",
          "改变目标PolygonCollider2D的点击区域")

void SetPolygonColliderArea::OnEnter() {
    engine::PolygonCollider2D* target = Target.Get();
    // Checked before the template because the error below needs the target's name; a missing
    // target ends here without a log line.
    if (!target) return;
    const engine::PolygonCollider2D* area = polygonArea.Get();
    if (!area) {
        engine::Log::Error("SetPolygonColliderArea: " + target->Name() + " has no polygonArea to copy");
        return;
    }
    // The count is set first so that each index written below exists. With a template of 1 path, a
    // target that had 3 keeps only path 0.
    target->SetPathCount(area->PathCount());
    for (int path = 0; path < area->PathCount(); ++path) target->SetPath(path, area->GetPath(path));
    Continue();
}

std::string SetPolygonColliderArea::GetSummary() const {
    if (!Target) return "Error: No target PolygonCollider2D specified";
    if (!polygonArea) return "Error: No polygonArea ";
    return "target: " + Target->Name() + "  Area: " + polygonArea->Name();
}

}  // namespace game
