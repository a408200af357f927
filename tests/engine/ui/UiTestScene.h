// A small UI world for tests: a main camera and a root canvas laid out for a phone screen,
// with helpers that add UI nodes and world objects, and the input and event system reset.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "support/TestWorld.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace ui_test {

struct SceneOptions {
    int screenWidth = 1080;
    int screenHeight = 1920;
    float cameraSize = 9.6f;
    // Reference resolution and match of the root canvas's scaler.
    engine::Vector2 reference{1080.0f, 1920.0f};
    float match = 1.0f;
    // The shipped assets when empty.
    std::filesystem::path assetRoot{};
};

class UiTestScene {
  public:
    explicit UiTestScene(const SceneOptions& options = {});
    ~UiTestScene();

    testing_support::TestWorld world;
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;

    engine::RectTransform* CanvasRect() const;
    // A node at `position` (canvas units from the parent's centre) of `size`, under the canvas by default.
    engine::GameObject* AddNode(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                                engine::GameObject* parent = nullptr);
    // The same with an Image that catches touches.
    engine::Image* AddImage(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                            engine::GameObject* parent = nullptr);
    // A world object with a box collider of `size` at `position`.
    engine::GameObject* AddWorldBox(const std::string& name, engine::Vector3 position, engine::Vector2 size);

    // Screen pixel of a canvas point (canvas units from the canvas centre).
    engine::Vector2 ScreenOf(engine::Vector2 canvasPoint) const;

    // Presses and releases at a screen point in two frames.
    void Tap(engine::Vector2 screen);
};

}  // namespace ui_test
