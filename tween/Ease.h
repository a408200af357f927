// Easing curves: how a tween's progress (0 at its start, 1 at its end) becomes the fraction of
// the way its value has gone. Back and elastic curves overshoot 0..1 on purpose.
#pragma once

#include <optional>
#include <string_view>

#include "engine/reflect/FieldCodecFwd.h"

namespace tween {

enum class Ease {
    Linear,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
};

// The eased fraction for progress t in [0, 1]; Evaluate(e, 0) == 0 and Evaluate(e, 1) == 1.
float Evaluate(Ease ease, float t);

// The member name ("EaseOutExpo"), as scene data writes it.
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace tween

namespace engine {
// Scene data write an ease by its member name ("EaseOutExpo") or by its number.
TB_DECLARE_VALUE_CODEC(tween::Ease);
}  // namespace engine
