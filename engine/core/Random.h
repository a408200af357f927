// The game's one random number generator, seeded from --seed N (default: the clock) so that
// runs and tests repeat. Draws map the generator's output the same way on every platform, so a
// seed gives the same game on a desktop and a phone. Main thread only.
#pragma once

#include <cstdint>

namespace engine {

class Random {
  public:
    static void Seed(std::uint32_t seed);
    // The seed of the current sequence, to log for repeating a run.
    static std::uint32_t CurrentSeed();

    // A whole number from min up to maxExclusive - 1, each equally likely; min when the range
    // is empty.
    static int Range(int min, int maxExclusive);
    // A number between min and maxInclusive, both included (either order).
    static float Range(float min, float maxInclusive);
    // A number from 0 to 1, both included.
    static float Value();
};

}  // namespace engine
