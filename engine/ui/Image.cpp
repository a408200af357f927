/*
 * Draws one rectangle, either textured with a sprite or in plain colour when there is none.
 * PopulateMesh fits the rectangle to the sprite's proportions if asked, and MainTexture picks the
 * normal or grey picture for it. Both read the sprite afresh on each draw, so changing it needs no
 * further call.
 */
#include "engine/ui/Image.h"

#include "engine/core/RectTransform.h"
#include "engine/reflect/Register.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

TB_REGISTER(Image, Graphic) {
    r.Field("sprite", &Image::sprite);
    r.Field("preserveAspect", &Image::preserveAspect);
    r.Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !sprite) return;
    // Canvas units are reference pixels at 100 pixels per world unit.
    const Vector2 size = sprite->PixelRect().Size() * (100.0f / sprite->PixelsPerUnit());
    // A sprite 64 pixels wide at 50 pixels per unit becomes 128 canvas units wide.
    rect->SetSizeWithCurrentAnchors(0, size.x);
    rect->SetSizeWithCurrentAnchors(1, size.y);
}

void Image::PopulateMesh(std::vector<UIVertex>& triangles, float /*pixelsPerUnit*/) {
    // A sprite whose picture cannot be shown draws nothing rather than a blank rectangle.
    if (sprite && !MainTexture()) return;
    const RectTransform* rect = GetRectTransform();
    Rect area = rect->GetRect();
    // Both heights are divisors below, so an empty sprite or area skips the fitting.
    if (sprite && preserveAspect && sprite->PixelRect().height > 0 && area.height > 0) {
        const float spriteAspect = sprite->PixelRect().width / sprite->PixelRect().height;
        // The area is wider than the sprite, so width is cut and the pivot shares out the spare
        // space. A square sprite in a 200 by 100 area becomes 100 wide, and a pivot x of 0.5 moves
        // it right by 50.
        if (area.width / area.height > spriteAspect) {
            const float width = area.height * spriteAspect;
            area.x += (area.width - width) * rect->pivot.x;
            area.width = width;
        } else {
            const float height = area.width / spriteAspect;
            area.y += (area.height - height) * rect->pivot.y;
            area.height = height;
        }
    }
    const Vector2 uvTopLeft = sprite ? sprite->UvMin() : Vector2(0.0f);
    const Vector2 uvBottomRight = sprite ? sprite->UvMax() : Vector2(1.0f);
    AddQuad(triangles, area.Min(), area.Max(), color, uvTopLeft, uvBottomRight);
}

SDL_Texture* Image::MainTexture() {
    if (!sprite || !sprite->GetTexture()) return nullptr;
    return sprite->GetTexture()->RendererTexture(DrawsGrey());
}

}  // namespace engine
