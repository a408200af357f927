// Screen adaptation, on the root UI canvas: at wake-up it decides whether the canvas keeps the
// reference width or height on this screen, sets the main camera to show the same, and
// publishes the interface scale and, from the end of the first frame, the canvas width.
// A landscape window shows the portrait game whole in its middle, with bars either side.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/reflect/FieldCodecFwd.h"

namespace engine {
class CanvasScaler;
}  // namespace engine

namespace game {

enum class ScreenAdaptationEnum : int { FixHeight = 0, FixWidth = 1 };

class ScreenMgr : public engine::Component {
    TB_COMPONENT(ScreenMgr)
  public:
    static inline engine::Ref<ScreenMgr> Instance;

    engine::Ref<engine::CanvasScaler> canvasScaler;
    ScreenAdaptationEnum mScreenAdaptationEnum = ScreenAdaptationEnum::FixHeight;
    // 0 keeps the reference width on screen, 1 the reference height.
    float m_MatchWidthOrHeight = 1.0f;
    // Half the visible height in world units.
    float m_CameraSize = 9.6f;
    float m_UIScale = 1.0f;
    // The canvas width in reference units; 0 until the end of the first frame.
    float CanvasWidth = 0.0f;

    // Reference units per screen pixel.
    float UIScale() const { return m_UIScale; }
    float GetMatchWidthOrHeight() const;

    void Awake() override;
    void ScreenAdapte();
    engine::Routine GetMaxMovePoint();

    // Where a portrait game stands in a landscape window of this size: the middle part of the
    // reference's shape, as wide as the window's height allows (at least one pixel).
    struct Area {
        int left = 0;
        int width = 0;
    };
    static Area PortraitAreaIn(int windowWidth, int windowHeight, float referenceWidth,
                               float referenceHeight);
};

}  // namespace game

namespace engine {
TB_DECLARE_VALUE_CODEC(game::ScreenAdaptationEnum);
}  // namespace engine
