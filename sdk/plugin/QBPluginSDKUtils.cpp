#include "sdk/plugin/QBPluginSDKUtils.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace QBPluginSDK {

std::pair<int, int> QBPluginSDKUtils::GetCustomBannerPosition(engine::Vector2 worldPos,
                                                              const engine::Camera* camera) {
    engine::Vector2 screen = worldPos;
    if (camera) {
        // TODO(sdk): project through the camera once the engine's camera lands.
        engine::Log::Error("QBPluginSDKUtils: camera projection is not available yet");
    }
    const float height = static_cast<float>(engine::Platform::ScreenHeight());
    return {static_cast<int>(screen.x), static_cast<int>(height - screen.y)};
}

}  // namespace QBPluginSDK
