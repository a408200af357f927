// Base of everything drawn in world space. Renderers are drawn by sorting layer (ascending
// id), then order in layer, then from far to near (larger z first: the camera looks along +z).
// The material colour multiplies the renderer's own colour; highlights and tweens change it.
// A renderer marked drawOverCanvases is drawn after the user interface instead, in the same
// order among its kind (what the finger drags out of an interface bar stays visible over it).
#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class DrawBatch;
class Material;

// Axis-aligned box in world space.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
};

class Renderer : public Component {
    TB_COMPONENT(Renderer)
  public:
    int sortingLayerID = 0;
    int sortingOrder = 0;
    Color materialColor;
    // The shared look (grey for locked things); null draws normally.
    const Material* material = nullptr;
    bool drawOverCanvases = false;

    // Appends this renderer's triangles; worldToPixels maps world points to SDL pixels.
    virtual void Draw(DrawBatch& batch, const glm::mat4& worldToPixels) const = 0;
    // False when the renderer has nothing to show.
    virtual bool GetBounds(Bounds& out) const = 0;

    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& Enabled();
    // Sorts `renderers` into drawing order (first drawn first).
    static void SortForDrawing(std::vector<Renderer*>& renderers);

    void OnEnable() override;
    void OnDisable() override;

  private:
    static std::vector<Renderer*>& EnabledList();
};

}  // namespace engine
