// A named rectangle of a texture with a pivot: the picture that sprite renderers and images
// show. Sprites live in atlases (SpriteAtlas), which own them for the whole run.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/reflect/FieldCodecFwd.h"

namespace engine {

class Texture;
class LoadContext;
class CloneMap;

class Sprite {
  public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    Sprite(std::string name, const Texture* texture, Rect rect, Vector2 pivot,
           float pixelsPerUnit = kDefaultPixelsPerUnit);

    const std::string& Name() const { return name_; }
    const Texture* GetTexture() const { return texture_; }
    // Pixels of the texture, measured from its top-left corner.
    const Rect& PixelRect() const { return rect_; }
    // Fraction of the rectangle, measured from its bottom-left corner.
    const Vector2& Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }

    // Size in world units.
    Vector2 Size() const { return rect_.Size() / pixelsPerUnit_; }
    // Texture coordinates of the rectangle's top-left and bottom-right corners (0..1).
    Vector2 UvMin() const;
    Vector2 UvMax() const;

  private:
    std::string name_;
    const Texture* texture_ = nullptr;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;
};

// Sprite fields in scene data: {"atlas": "Sprites/Main/UI1", "name": "zjm_start_en"} or null.
TB_DECLARE_VALUE_CODEC(const Sprite*);

}  // namespace engine
