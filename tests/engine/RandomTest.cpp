#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>
#include <vector>

#include "engine/core/Mt19937.h"
#include "engine/core/Random.h"

namespace {

using engine::Random;

std::vector<float> Draws(std::uint32_t seed) {
    Random::Seed(seed);
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(static_cast<float>(Random::Range(0, 1000)));
        draws.push_back(Random::Range(1.3f, 1.7f));
        draws.push_back(Random::Value());
    }
    return draws;
}

TEST(Random, SameSeedRepeatsTheSequenceAndTheSeedIsKnown) {
    const std::vector<float> first = Draws(20240601);
    EXPECT_EQ(Random::CurrentSeed(), 20240601u);
    const std::vector<float> again = Draws(20240601);
    const std::vector<float> other = Draws(20240602);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

// The mapping does not use the standard library's distributions, which differ between
// implementations: a recorded seed replays the same draws on every platform. The figures were
// worked out apart from this code, from the MT19937 reference and the multiply-shift mapping.
TEST(Random, SequenceForASeedIsPinned) {
    Random::Seed(42);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(Random::Range(0, 100));
    EXPECT_EQ(draws, (std::vector<int>{37, 79, 95, 18, 73, 77, 59, 59}));
}

TEST(Random, IntegerRangeExcludesItsUpperBoundAndReachesEveryValue) {
    Random::Seed(7);
    const struct {
        int min;
        int max;
    } ranges[] = {{0, 2}, {0, 3}, {-3, -1}, {10, 17}};
    for (const auto& range : ranges) {
        SCOPED_TRACE(std::to_string(range.min) + ".." + std::to_string(range.max));
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            const int value = Random::Range(range.min, range.max);
            ASSERT_GE(value, range.min);
            ASSERT_LT(value, range.max);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(range.max - range.min));
    }
}

TEST(Random, IntegerRangeEdges) {
    Random::Seed(9);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(Random::Range(5, 6), 5);
        EXPECT_EQ(Random::Range(4, 4), 4);
        EXPECT_EQ(Random::Range(8, 2), 8);
    }
    // The widest range neither overflows nor sticks to one end.
    std::set<bool> halves;
    for (int i = 0; i < 200; ++i) halves.insert(Random::Range(INT_MIN, INT_MAX) >= 0);
    EXPECT_EQ(halves.size(), 2u);
}

TEST(Random, FloatRangesStayWithinBothBounds) {
    Random::Seed(11);
    const struct {
        float min;
        float max;
    } ranges[] = {{1.3f, 1.7f}, {-0.15f, 0.15f}, {0.0f, 1.0f}, {5.0f, -5.0f}, {2.5f, 2.5f}, {-1e30f, 1e30f}};
    for (const auto& range : ranges) {
        SCOPED_TRACE(std::to_string(range.min) + ".." + std::to_string(range.max));
        const float low = std::min(range.min, range.max);
        const float high = std::max(range.min, range.max);
        float smallest = high;
        float largest = low;
        for (int i = 0; i < 5000; ++i) {
            const float value = Random::Range(range.min, range.max);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
            smallest = std::min(smallest, value);
            largest = std::max(largest, value);
        }
        // Spread over the range rather than stuck at one end.
        EXPECT_LE(smallest, low + (high - low) * 0.01f);
        EXPECT_GE(largest, high - (high - low) * 0.01f);
    }
    for (int i = 0; i < 5000; ++i) {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
}

// Recorded seeds must replay the games they recorded: the game's own engine gives the standard
// MT19937 sequence, across several refills, for seeds at both ends.
TEST(Random, OwnEngineGivesTheStandardSequence) {
    for (const std::uint32_t seed : {0u, 1u, 5489u, 20240601u, 0xffffffffu}) {
        SCOPED_TRACE(seed);
        engine::Mt19937 own(seed);
        std::mt19937 standard(seed);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(own(), standard()) << "draw " << i;
    }
    engine::Mt19937 reseeded(3);
    for (int i = 0; i < 700; ++i) reseeded();
    reseeded.Seed(5489u);
    std::mt19937 standard;
    for (int i = 0; i < 9999; ++i) reseeded(), standard();
    // The standard's own check: the 10000th draw from the default seed.
    EXPECT_EQ(reseeded(), 4123659995u);
    EXPECT_EQ(standard(), 4123659995u);
}

}  // namespace
