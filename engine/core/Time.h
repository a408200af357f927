// Game time, set by the frame loop; tests drive it with exact steps.
#pragma once

#include <cstdint>

namespace engine {

// Holds the clock in static members that game code reads; apart from the target frame rate they
// are private, and FrameLoop gets at them as a friend.
class Time {
  public:
    static float DeltaTime() { return deltaTime_; }
    static double TimeSinceStart() { return time_; }
    static float time() { return static_cast<float>(time_); }
    static float FixedDeltaTime() { return kFixedDeltaTime; }
    static std::uint64_t FrameCount() { return frameCount_; }
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    static constexpr float kFixedDeltaTime = 0.02f;

  private:
    friend class FrameLoop;
    static inline float deltaTime_ = 0.0f;
    // Kept as a double so that small frame steps still add up after a long run, when a float would
    // round them.
    static inline double time_ = 0.0;
    static inline std::uint64_t frameCount_ = 0;
    static inline int targetFrameRate_ = 60;
};

}  // namespace engine
