// Shows a sprite stretched over its rectangle (or a plain colour without one), tinted by its
// colour; the grey material draws the picture in luminance.
#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

class Image : public Graphic {
    TB_COMPONENT(Image)
  public:
    const Sprite* sprite = nullptr;
    // Keep the sprite's proportions, centred in the rectangle.
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's pixels (100 pixels per unit make one canvas unit each).
    void SetNativeSize();

  protected:
    void PopulateMesh(std::vector<UIVertex>& triangles, float pixelsPerUnit) override;
    SDL_Texture* MainTexture() override;
};

}  // namespace engine
