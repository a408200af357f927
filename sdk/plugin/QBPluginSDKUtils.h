// Conversion of a world position into the native SDK's banner coordinates.
#pragma once

#include <utility>

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace QBPluginSDK {

class QBPluginSDKUtils {
  public:
    // Pixels with the origin at the top left, y downwards. With a camera, `worldPos` is
    // projected through it; without one it is a screen position (origin bottom left)
    // already. Both coordinates are truncated toward zero.
    static std::pair<int, int> GetCustomBannerPosition(engine::Vector2 worldPos,
                                                       const engine::Camera* camera);
};

}  // namespace QBPluginSDK
