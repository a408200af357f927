#include "engine/core/Random.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Mt19937.h"

namespace engine {
namespace {

std::uint32_t ClockSeed() {
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

std::uint32_t currentSeed = ClockSeed();
Mt19937 generator(currentSeed);

// 24 random bits fill a float's mantissa; dividing by 2^24 - 1 reaches both 0 and 1 exactly.
constexpr float kLargest24Bits = 16777215.0f;

}  // namespace

void Random::Seed(std::uint32_t seed) {
    currentSeed = seed;
    generator.Seed(seed);
}

std::uint32_t Random::CurrentSeed() {
    return currentSeed;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Multiply-and-shift with rejection of the short remainder (Lemire), so that no value is
    // favoured and the mapping does not depend on the standard library's distributions.
    std::uint64_t product = static_cast<std::uint64_t>(generator()) * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (static_cast<std::uint32_t>(product) < threshold)
            product = static_cast<std::uint64_t>(generator()) * span;
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

float Random::Range(float min, float maxInclusive) {
    const double t = Value();
    const auto value = static_cast<float>(min + (static_cast<double>(maxInclusive) - min) * t);
    return std::clamp(value, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

float Random::Value() {
    return static_cast<float>(generator() >> 8) / kLargest24Bits;
}

}  // namespace engine
