/*
 * Registers the command with its slots and, on entry, draws x and y independently and writes both
 * in a single position change.
 */
#include "commands/RadomPosToUI.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "flow/Menu.h"

namespace game {

TB_REGISTER(RadomPosToUI, flow::Command) {
    r.Field("mTransform", &RadomPosToUI::mTransform);
    r.Field("X_Min", &RadomPosToUI::X_Min);
    r.Field("X_Max", &RadomPosToUI::X_Max);
    r.Field("Y_Min", &RadomPosToUI::Y_Min);
    r.Field("Y_Max", &RadomPosToUI::Y_Max);
}
FLOW_MENU(RadomPosToUI, flow::MenuKind::Command, "UI", "RadomPosToUI", "在UI上随机生成位置")

void RadomPosToUI::OnEnter() {
    // Without a target nothing is drawn or moved, but the command still goes on, so an unset slot
    // does not hold up the block.
    if (engine::Transform* target = mTransform.Value().Get()) {
        const float x = engine::Random::Range(X_Min.Value(), X_Max.Value());
        const float y = engine::Random::Range(Y_Min.Value(), Y_Max.Value());
        target->SetLocalPosition({x, y, 0.0f});
    }
    Continue();
}

}  // namespace game
