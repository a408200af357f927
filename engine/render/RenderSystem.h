// Draws a frame into the drawing target in the render phase: clear to the main camera's
// background, the world's renderers, then the passes added above it (the UI). Without a
// target (headless runs that take no screenshot) nothing is drawn. Outside the screen's area of
// the window (Platform::SetScreenArea) the frame is black.
#pragma once

#include <functional>

#include <glm/mat4x4.hpp>

struct SDL_Renderer;

namespace engine {

class DrawBatch;

class RenderSystem {
  public:
    using Pass = std::function<void(DrawBatch&)>;
    // Passes draw by ascending order; the world is order 0.
    static void AddPass(int order, Pass pass);

    static void DrawFrame();
    // Frames are drawn only while enabled (headless runs draw just the frame they save).
    static void SetEnabled(bool enabled) { enabled_ = enabled; }
    static bool Enabled() { return enabled_; }
    // Draw calls of the last frame drawn.
    static int LastDrawCalls() { return lastDrawCalls_; }

    // Screen pixels (origin bottom left) → SDL pixels of the window (origin top left).
    static glm::mat4 ScreenToTargetPixels();

  private:
    // Clears the target and draws every pass once.
    static void DrawPasses(SDL_Renderer* renderer);

    static inline int lastDrawCalls_ = 0;
    static inline bool enabled_ = true;
};

}  // namespace engine
