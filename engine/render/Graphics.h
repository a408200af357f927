// The one drawing target: an SDL software renderer over a 32-bit pixel surface. The window
// (when there is one) shows that surface; a screenshot saves it. Nothing is created until a
// run needs pictures, so headless runs without a screenshot never touch a renderer.
#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// Something holding textures of the current renderer; it drops them before the renderer goes.
class RendererResource {
  public:
    virtual void ReleaseRendererCopies() = 0;

  protected:
    RendererResource() = default;
    ~RendererResource();
    // Call once the resource holds a renderer texture.
    void TrackRendererCopies();

  private:
    friend class Graphics;
    bool tracked_ = false;
};

class Graphics {
  public:
    // A new target of the screen's size (replacing any); false and logged on failure.
    static bool CreateTarget(int width, int height);
    static void DestroyTarget();
    static bool HasTarget() { return renderer_ != nullptr; }

    static SDL_Renderer* Renderer() { return renderer_; }
    static SDL_Surface* Surface() { return surface_; }

    // Writes the target's pixels as PNG; false and logged on failure.
    static bool SavePng(const std::string& path);

  private:
    friend class RendererResource;
    static inline SDL_Renderer* renderer_ = nullptr;
    static inline SDL_Surface* surface_ = nullptr;
};

}  // namespace engine
