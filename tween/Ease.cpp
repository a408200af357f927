/*
 * Turns a tween's linear progress into its eased fraction, and matches easing curves with their
 * names. Tweener::Apply calls Evaluate with plain time progress and uses the result as the weight
 * between start and end values, so results outside 0 to 1 are valid. Names go both ways through
 * one table indexed by the enumerator's number, which scene loading uses too.
 */
#include "tween/Ease.h"

#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldCodec.h"

namespace tween {
namespace {

constexpr float kPi = 3.14159265358979f;
// The usual overshoot of the back curves (about 10 %).
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness, each shifted to its own low point. Since n is d squared,
// neighbouring arcs meet at 1: at t = 2/d the second gives n * (0.5/d)^2 + 0.75 = 0.25 + 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Order and count must follow the Ease enumerators, because the position is cast to and from Ease;
// a name out of place would silently select another curve.
constexpr std::array<std::string_view, 22> kNames = {
    "Linear",           "EaseInQuad",   "EaseOutQuad",   "EaseInOutQuad",   "EaseInCubic",   "EaseOutCubic",
    "EaseInOutCubic",   "EaseInExpo",   "EaseOutExpo",   "EaseInOutExpo",   "EaseInSine",    "EaseOutSine",
    "EaseInOutSine",    "EaseInBack",   "EaseOutBack",   "EaseInOutBack",   "EaseInElastic", "EaseOutElastic",
    "EaseInOutElastic", "EaseInBounce", "EaseOutBounce", "EaseInOutBounce",
};

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are returned directly because some formulas miss them: EaseOutExpo at 1 would give
    // 1 - 2^-10, about 0.999, and a finished tween would stop short of its target.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::EaseInQuad:
            return t * t;
        case Ease::EaseOutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::EaseInOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::EaseInCubic:
            return t * t * t;
        case Ease::EaseOutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::EaseInOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::EaseInExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::EaseOutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::EaseInOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::EaseInSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::EaseOutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::EaseInOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::EaseInBack:
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::EaseOutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::EaseInOutBack: {
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
            }
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
        }
        case Ease::EaseInElastic:
            // The phase puts the sine at -1 when t is 1, so the swing ends on 1; one swing takes
            // 0.3 of the run.
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
        case Ease::EaseOutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
        case Ease::EaseInOutElastic: {
            const float c = 2.0f * kPi / 4.5f;
            if (t < 0.5f)
                return -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f;
            return std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c) / 2.0f + 1.0f;
        }
        case Ease::EaseInBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::EaseOutBounce:
            return OutBounce(t);
        case Ease::EaseInOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached by a number with no enumerator, which then runs as Linear, the name EaseName gives
    // it too.
    return t;
}

std::string_view EaseName(Ease ease) {
    const auto index = static_cast<std::size_t>(ease);
    return index < kNames.size() ? kNames[index] : std::string_view("Linear");
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace tween

namespace engine {

void FieldCodec<tween::Ease, void>::Read(tween::Ease& out, const nlohmann::json& value,
                                         LoadContext& context) {
    ReadEnumByName(out, value, context, tween::kNames, "ease");
}

}  // namespace engine
