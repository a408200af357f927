// Draws a sprite in world space at its object's transform, tinted by colour × material colour.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Renderer {
    TB_COMPONENT(SpriteRenderer)
  public:
    const Sprite* sprite = nullptr;
    Color color;
    bool flipX = false;
    bool flipY = false;

    void Draw(DrawBatch& batch, const glm::mat4& worldToPixels) const override;
    bool GetBounds(Bounds& out) const override;

  private:
    // The sprite's corners in the object's space: bottom left, top left, top right, bottom right.
    void LocalCorners(Vector3 corners[4]) const;
};

}  // namespace engine
