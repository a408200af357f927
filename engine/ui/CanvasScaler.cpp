/*
 * Turns a screen size into pixels per canvas unit, either as a fixed factor or by comparing the
 * screen with the reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Register.h"

namespace engine {

TB_REGISTER(CanvasScaler, Component) {
    r.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
    r.Field("referenceResolution", &CanvasScaler::referenceResolution);
    r.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    r.Field("scaleFactor", &CanvasScaler::scaleFactor);
}

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0)
        return scaleFactor > 0 ? scaleFactor : 1.0f;
    // Blending in log space makes 0.5 treat a screen twice as wide and half as tall as neutral.
    const float logWidth = std::log2(screenWidth / referenceResolution.x);
    const float logHeight = std::log2(screenHeight / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With reference 1080 by 1920, a 2160 by 1920 screen gives logs 1 and 0: match 0 scales by 2,
    // match 1 by 1, and match 0.5 by about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine
