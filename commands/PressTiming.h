// How long a finger has been down, judged on game time. Game time is a sum of float frame
// steps, so a hold of exactly the threshold can come out a few nanoseconds long; it still
// does not count as more than the threshold.
#pragma once

namespace game {

// Seconds of game time now.
double PressClock();
// Whether more than `threshold` seconds have passed since `pressedAt`.
bool HeldLongerThan(double pressedAt, float threshold);

}  // namespace game
