/*
 * Checks the easing curves as plain functions from progress to value, with no world or object
 * involved. One test walks the table of curves for what they share: fixed ends, no jump there, and
 * a name that parses back. The others pin single curves at points easy to work out by hand, and
 * the overshoot of two families.
 */
#include <gtest/gtest.h>

#include "tween/Ease.h"

namespace {

using tween::Ease;

// The first test sees only what is listed here, so a new curve goes unchecked until it is added.
constexpr Ease kAll[] = {
    Ease::Linear,        Ease::EaseInQuad,     Ease::EaseOutQuad,      Ease::EaseInOutQuad,
    Ease::EaseInCubic,   Ease::EaseOutCubic,   Ease::EaseInOutCubic,   Ease::EaseInExpo,
    Ease::EaseOutExpo,   Ease::EaseInOutExpo,  Ease::EaseInSine,       Ease::EaseOutSine,
    Ease::EaseInOutSine, Ease::EaseInBack,     Ease::EaseOutBack,      Ease::EaseInOutBack,
    Ease::EaseInElastic, Ease::EaseOutElastic, Ease::EaseInOutElastic, Ease::EaseInBounce,
    Ease::EaseOutBounce, Ease::EaseInOutBounce};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndRoundTripsItsName) {
    for (Ease ease : kAll) {
        SCOPED_TRACE(std::string(tween::EaseName(ease)));
        EXPECT_FLOAT_EQ(tween::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(tween::Evaluate(ease, 1.0f), 1.0f);
        // Continuous at the ends: no jump in the first or last hundredth.
        EXPECT_NEAR(tween::Evaluate(ease, 0.001f), 0.0f, 0.02f);
        EXPECT_NEAR(tween::Evaluate(ease, 0.999f), 1.0f, 0.02f);
        EXPECT_EQ(tween::ParseEase(tween::EaseName(ease)), ease);
    }
    // Differs from a real name only in its first letter, so the lookup has to be case-sensitive.
    EXPECT_FALSE(tween::ParseEase("easeOutExpo").has_value()) << "names are exact";
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The points give round results: EaseOutExpo at 0.1 is 1 - 2^(-10 * 0.1) = 0.5, EaseOutSine at
    // 1/3 is sin(30°) = 0.5.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::EaseInQuad, 0.5f, 0.25f},
        {Ease::EaseOutQuad, 0.5f, 0.75f},    {Ease::EaseInOutQuad, 0.25f, 0.125f},
        {Ease::EaseInCubic, 0.5f, 0.125f},   {Ease::EaseOutCubic, 0.5f, 0.875f},
        {Ease::EaseOutExpo, 0.1f, 0.5f},     {Ease::EaseInExpo, 0.9f, 0.5f},
        {Ease::EaseInOutExpo, 0.5f, 0.5f},   {Ease::EaseOutSine, 1.0f / 3.0f, 0.5f},
        {Ease::EaseInOutSine, 0.5f, 0.5f},   {Ease::EaseOutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::EaseInOutBounce, 0.5f, 0.5f}, {Ease::EaseInOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(tween::EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(tween::Evaluate(c.ease, c.t), c.expected, 1e-4f);
    }
}

TEST(Ease, BackAndElasticOvershoot) {
    EXPECT_LT(tween::Evaluate(Ease::EaseInBack, 0.2f), 0.0f);
    EXPECT_GT(tween::Evaluate(Ease::EaseOutBack, 0.8f), 1.0f);
    bool overshoots = false;
    // Samples 0.01 to 0.99, because the peak's place is not pinned, only that one exists.
    for (int i = 1; i < 100; ++i) overshoots |= tween::Evaluate(Ease::EaseOutElastic, i / 100.0f) > 1.0f;
    EXPECT_TRUE(overshoots);
}

}  // namespace
