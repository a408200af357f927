#include "sdk/plugin/QBPluginSDKUtils.h"

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace QBPluginSDK {

std::pair<int, int> QBPluginSDKUtils::GetCustomBannerPosition(engine::Vector2 worldPos,
                                                              const engine::Camera* camera) {
    engine::Vector2 screen = worldPos;
    if (camera) {
        const engine::Vector3 projected = camera->WorldToScreenPoint({worldPos.x, worldPos.y, 0.0f});
        screen = {projected.x, projected.y};
    }
    // The native side counts from the top of the screen; the engine from the bottom.
    const float height = static_cast<float>(engine::Platform::ScreenHeight());
    return {static_cast<int>(screen.x), static_cast<int>(height - screen.y)};
}

}  // namespace QBPluginSDK
