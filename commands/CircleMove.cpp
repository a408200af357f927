#include "commands/CircleMove.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "flow/Menu.h"
#include "flow/commands/TweenCommand.h"

namespace game {

TB_REGISTER(CircleMove, flow::Command) {
    r.Field("TargetTransform", &CircleMove::TargetTransform);
    r.Field("CenterGO", &CircleMove::CenterGO);
    r.Field("CenterOffset", &CircleMove::CenterOffset);
    r.Field("R", &CircleMove::R);
    r.Field("Speed", &CircleMove::Speed);
    r.Field("isCanMove", &CircleMove::isCanMove);
}
FLOW_MENU(CircleMove, flow::MenuKind::Command, flow::kTweenCategory, "CircleMove", "物体绕某物体运动")

void CircleMove::OnEnter() {
    if (const engine::Transform* centre = CenterGO.Get()) center_ = centre->Position() + CenterOffset;
    Continue();
}

void CircleMove::Update() {
    if (!isCanMove.Value()) return;
    engine::Transform* target = TargetTransform.Get();
    const engine::Transform* centre = CenterGO.Get();
    if (!target || !centre) return;
    center_ = centre->Position() + CenterOffset;
    constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
    const float a = angle_ * kRadiansPerDegree;
    target->SetPosition({center_.x + R * std::cos(a), center_.y + R * std::sin(a), target->Position().z});
    // Kept within one turn: a float angle that grew without end would first make every sine
    // slow and, after a day of circling, stop growing at all.
    angle_ = std::fmod(angle_ + Speed + static_cast<float>(engine::Random::Range(0, 3)), 360.0f);
}

std::string CircleMove::GetSummary() const {
    if (!CenterGO) return "Error: No 中心点";
    if (R == 0.0f) return "Error: No 半径";
    return "Target: " + (TargetTransform ? TargetTransform->Name() : std::string("None"));
}

}  // namespace game
