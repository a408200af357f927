// How many screen pixels one canvas unit takes. With ScaleWithScreenSize the canvas keeps a
// reference resolution: matchWidthOrHeight 0 fits its width to the screen, 1 its height, and
// values between blend the two (geometrically).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/FieldCodecFwd.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
TB_ENUM_COUNT(ScaleMode, 2);

class CanvasScaler : public Component {
    TB_COMPONENT(CanvasScaler)
  public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    // Pixels per canvas unit in ConstantPixelSize mode.
    float scaleFactor = 1.0f;

    // Pixels per canvas unit on a screen of this size.
    float ScaleFactorFor(float screenWidth, float screenHeight) const;
};

}  // namespace engine
