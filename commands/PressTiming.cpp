#include "commands/PressTiming.h"

#include "engine/core/Time.h"

namespace game {
namespace {
// Far below a frame, far above the rounding of a sum of frame steps.
constexpr double kRoundingSlack = 1e-6;
}  // namespace

double PressClock() {
    return engine::Time::TimeSinceStart();
}

bool HeldLongerThan(double pressedAt, float threshold) {
    return PressClock() - pressedAt > static_cast<double>(threshold) + kRoundingSlack;
}

}  // namespace game
