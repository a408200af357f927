/*
 * Fits the game to the window by choosing whether the reference width or height is held, then
 * derives the canvas match, interface scale and camera size from that one choice so that world and
 * interface agree. Awake publishes Instance, adapts the screen and starts the routine that reads
 * the canvas width later. Within ScreenAdapte the screen area is set first, because the sizes read
 * after it depend on it.
 */
#include "minigames/ScreenMgr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

namespace game {

TB_REGISTER(ScreenMgr, Component) {
    r.Field("canvasScaler", &ScreenMgr::canvasScaler);
    r.Field("mScreenAdaptationEnum", &ScreenMgr::mScreenAdaptationEnum);
}

void ScreenMgr::Awake() {
    Instance = engine::Ref<ScreenMgr>(this);
    if (!canvasScaler) canvasScaler = engine::Ref<engine::CanvasScaler>(GetComponent<engine::CanvasScaler>());
    ScreenAdapte();
    StartCoroutine(GetMaxMovePoint());
}

float ScreenMgr::GetMatchWidthOrHeight() const {
    // The scaler's current value wins; the stored one only stands in when there is no scaler.
    return canvasScaler ? canvasScaler->matchWidthOrHeight : m_MatchWidthOrHeight;
}

ScreenMgr::Area ScreenMgr::PortraitAreaIn(int windowWidth, int windowHeight, float referenceWidth,
                                          float referenceHeight) {
    const float shape = referenceHeight > 0.0f ? referenceWidth / referenceHeight : 0.0f;
    // A 1920x1080 window with a 1080x1920 reference gives 1080 * 0.5625 = 607.5, rounded to 608,
    // and a left edge of (1920 - 608) / 2 = 656. The clamp needs windowWidth to be at least 1.
    const int width = std::clamp(static_cast<int>(std::lround(windowHeight * shape)), 1, windowWidth);
    return {(windowWidth - width) / 2, width};
}

void ScreenMgr::ScreenAdapte() {
    engine::CanvasScaler* scaler = canvasScaler.Get();
    if (!scaler) {
        engine::Log::Error("ScreenMgr: " + GetGameObject()->Name() + " has no CanvasScaler to adapt");
        return;
    }
    const float rx = scaler->referenceResolution.x;
    const float ry = scaler->referenceResolution.y;
    // Negating the whole test also catches NaN, for which every comparison is false.
    if (!(rx > 0.0f && ry > 0.0f && std::isfinite(rx) && std::isfinite(ry))) {
        engine::Log::Error("ScreenMgr: the reference resolution of " + GetGameObject()->Name() +
                           " must be two positive numbers");
        return;
    }
    // The layout below is for portrait screens: a landscape window keeps a portrait screen of the
    // reference's shape in its middle rather than stretching the game across.
    const int windowWidth = engine::Platform::WindowWidth();
    const int windowHeight = engine::Platform::WindowHeight();
    if (windowWidth > windowHeight) {
        const Area area = PortraitAreaIn(windowWidth, windowHeight, rx, ry);
        engine::Platform::SetScreenArea(area.left, 0, area.width, windowHeight);
    } else {
        engine::Platform::SetScreenArea(0, 0, windowWidth, windowHeight);
    }

    const float w = static_cast<float>(engine::Platform::ScreenWidth());
    const float h = static_cast<float>(engine::Platform::ScreenHeight());
    // Long side over short side, so never below 1.
    const float a = w > h ? w / h : h / w;
    // With a 1080x1920 reference and FixHeight, a 1080x2400 screen has a = 2.22 and 1920 / a =
    // 864, below 1080, so the width is held. At 1080x1440 the result is 1440 and the height is
    // held.
    const bool matchHeight =
        mScreenAdaptationEnum == ScreenAdaptationEnum::FixWidth ? rx / a > ry : ry / a >= rx;
    if (matchHeight) {
        m_MatchWidthOrHeight = 1.0f;
        m_UIScale = ry / h;
        // Half the reference height at 100 reference units per world unit: 1920 / 200 = 9.6.
        m_CameraSize = ry / 200.0f;
    } else {
        m_MatchWidthOrHeight = 0.0f;
        m_UIScale = rx / w;
        // With the width held, a * rx is the visible height in reference units on a portrait
        // screen: 2400 / 200 = 12 for 1080x2400.
        m_CameraSize = a * rx / 200.0f;
    }
    if (engine::Camera* camera = engine::Camera::Main()) camera->orthographicSize = m_CameraSize;
    scaler->matchWidthOrHeight = m_MatchWidthOrHeight;
}

engine::Routine ScreenMgr::GetMaxMovePoint() {
    // Waits so that the canvas can take up the new match value before its width is read.
    co_await engine::WaitForEndOfFrame{};
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(GetTransform()))
        CanvasWidth = rect->Size().x;
}

}  // namespace game

namespace engine {

void FieldCodec<game::ScreenAdaptationEnum, void>::Read(game::ScreenAdaptationEnum& out,
                                                        const nlohmann::json& value, LoadContext& context) {
    static constexpr std::array<std::string_view, 2> kNames{"FixHeight", "FixWidth"};
    ReadEnumByName(out, value, context, kNames, "screen adaptation");
}

}  // namespace engine
