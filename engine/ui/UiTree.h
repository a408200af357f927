// Walks the canvases' UI trees in drawing order: canvas groups multiply alpha and decide
// touches, clip rectangles cut, nested canvases that override sorting are drawn in their own
// turn. Drawing and touch raycasts share the walk, so what is seen on top is what is touched.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class DrawBatch;
class Graphic;

class UiTree {
  public:
    // The UI render pass (after the world).
    static void Draw(DrawBatch& batch);
    // The topmost graphic under a screen point that catches touches, or null.
    static Graphic* Raycast(Vector2 screen);
    // Every graphic under the point that catches touches, topmost first.
    static void RaycastAll(Vector2 screen, std::vector<Graphic*>& out);
};

}  // namespace engine
