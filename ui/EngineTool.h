// Small helpers over the engine: instantiating a resource by path, fading an image tree.
#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class EngineTool {
  public:
    // A new instance of the prefab at `path`, or null with "无法加载资源，路径为: <path>" logged.
    static engine::GameObject* InstantiateGO(std::string_view path);
    // Puts a fresh copy at the world origin and takes every "(Clone)" out of its name, so that it
    // is named like what it was copied from.
    static void PlaceCopyAtOrigin(engine::GameObject& copy);
    // `img` and every active image below it: opaque white or fully transparent black, receiving
    // touches exactly when showRaycast.
    static void FadeImgIncludeChilds(engine::Image* img, bool showColor, bool showRaycast);
};

}  // namespace game
