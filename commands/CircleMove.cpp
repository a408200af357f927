#include "commands/CircleMove.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "flow/Menu.h"
#include "flow/commands/TweenCommand.h"

namespace game {
namespace {

// Sine and cosine of an angle in degrees from a table of whole degrees and the short
// series of the remainder (under a degree, so the series is exact to float precision): a third
// of the library's cost, which counts when hundreds of objects circle.
struct SinCos {
    float sin;
    float cos;
};

constexpr double kPi = 3.14159265358979323846;

// `degrees` lies within a turn of 0, either side (a negative speed circles the other way).
SinCos SinCosDegrees(float degrees) {
    if (degrees < 0.0f) degrees += 360.0f;
    static const std::array<float, 360> kSines = [] {
        std::array<float, 360> table{};
        for (int i = 0; i < 360; ++i) table[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(i * kPi / 180.0));
        return table;
    }();
    const int whole = std::clamp(static_cast<int>(degrees), 0, 359);
    const float rest = (degrees - static_cast<float>(whole)) * static_cast<float>(kPi / 180.0);
    const float rest2 = rest * rest;
    const float sinRest = rest * (1.0f - rest2 * (1.0f / 6.0f));
    const float cosRest = 1.0f - rest2 * (0.5f - rest2 * (1.0f / 24.0f));
    const float sinWhole = kSines[static_cast<std::size_t>(whole)];
    const float cosWhole = kSines[static_cast<std::size_t>((whole + 90) % 360)];
    return {sinWhole * cosRest + cosWhole * sinRest, cosWhole * cosRest - sinWhole * sinRest};
}

}  // namespace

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
    const SinCos at = SinCosDegrees(angle_);
    target->SetPositionXY(center_.x + R * at.cos, center_.y + R * at.sin);
    // Kept within one turn: a float angle that grew without end would first make every sine
    // slow and, after a day of circling, stop growing at all.
    angle_ += Speed + static_cast<float>(engine::Random::Range(0, 3));
    if (std::fabs(angle_) >= 360.0f) angle_ = std::fmod(angle_, 360.0f);
}

std::string CircleMove::GetSummary() const {
    if (!CenterGO) return "Error: No 中心点";
    if (R == 0.0f) return "Error: No 半径";
    return "Target: " + (TargetTransform ? TargetTransform->Name() : std::string("None"));
}

}  // namespace game
