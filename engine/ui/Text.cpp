/*
 * Rasterises a string into a surface and shows it as one textured rectangle. PopulateMesh works
 * out the pixel size and wrap width, and UpdateRaster renders again only when they or the text
 * settings differ from the stored key. MainTexture then uploads the surface on demand. The surface
 * and the texture are cached separately, so losing the texture costs no new rasterising.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include <SDL.h>

#include "engine/core/RectTransform.h"
#include "engine/reflect/Register.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr std::string_view kFontEndings[] = {".ttf", ".ttc", ".otf"};

Font* FontFor(const std::string& resourcePath) {
    if (resourcePath.empty()) return Font::Default();
    const auto file = Resources::Find(resourcePath, kFontEndings);
    if (!file) return Font::Default();
    return Font::FromFile(file->string());
}

// The comparison is exact: a fraction other than 0 or 1 means centred lines.
TextAlign LineAlign(TextAnchor anchor) {
    const float fraction = HorizontalFraction(anchor);
    return fraction == 0.0f ? TextAlign::Left : fraction == 1.0f ? TextAlign::Right : TextAlign::Center;
}

}  // namespace

TB_REGISTER(Text, Graphic) {
    r.Field("text", &Text::text);
    r.Field("fontSize", &Text::fontSize);
    r.Field("alignment", &Text::alignment);
    r.Field("horizontalOverflow", &Text::horizontalOverflow);
    r.Field("font", &Text::font);
    r.Method("SetText", &Text::SetText);
}

Text::Text() = default;

Text::~Text() = default;

// The surface stays, so the next MainTexture call can upload it again.
void Text::ReleaseRendererCopies() {
    texture_.reset();
}

bool Text::UpdateRaster(int pixelSize, int wrapWidth) {
    // Compared in place: building a key every frame would copy the text.
    const bool same = rasterValid_ && rasterKey_.pixelSize == pixelSize &&
                      rasterKey_.wrapWidth == wrapWidth && rasterKey_.alignment == alignment &&
                      rasterKey_.text == text && rasterKey_.font == font;
    if (same) return raster_ != nullptr;
    rasterKey_ = {text, font, pixelSize, wrapWidth, alignment};
    // Set before rendering is tried, so an empty or failed result is remembered too and is not
    // tried again until the key changes.
    rasterValid_ = true;
    // The texture was made from the old surface; if kept, MainTexture would go on returning the
    // old picture.
    texture_.reset();
    raster_.reset();
    Font* face = FontFor(font);
    if (!face || text.empty()) return false;
    raster_ = face->Render(text, pixelSize, wrapWidth, LineAlign(alignment));
    ++rasterCount_;
    return raster_ != nullptr;
}

void Text::PopulateMesh(std::vector<UIVertex>& triangles, float pixelsPerUnit) {
    if (pixelsPerUnit <= 0.0f) return;
    const RectTransform* rect = GetRectTransform();
    const Rect area = rect->GetRect();
    // Font size 14 at 1.5 pixels per unit is rendered at 21 pixels, and tiny scales stop at 1.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
    const int wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap
                              ? std::max(1, static_cast<int>(std::floor(area.width * pixelsPerUnit)))
                              : 0;
    if (!UpdateRaster(pixelSize, wrapWidth)) return;

    // Back to the node's units: 42 pixels at 1.5 per unit are 28 units, so the raster keeps its
    // pixel size on screen.
    const Vector2 size = Vector2(raster_->w, raster_->h) / pixelsPerUnit;
    const float fx = HorizontalFraction(alignment), fy = VerticalFraction(alignment);
    // Text larger than the area makes the difference negative. A width of 140 in 100, centred,
    // starts 20 units left of the area.
    const Vector2 low{area.x + (area.width - size.x) * fx, area.y + (area.height - size.y) * fy};
    AddQuad(triangles, low, low + size, color, {0.0f, 0.0f}, {1.0f, 1.0f});
}

SDL_Texture* Text::MainTexture() {
    if (!raster_ || !Graphics::Renderer()) return nullptr;
    if (!texture_) {
        texture_.reset(SDL_CreateTextureFromSurface(Graphics::Renderer(), raster_.get()));
        if (!texture_) return nullptr;
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
        TrackRendererCopies();
    }
    return texture_.get();
}

}  // namespace engine
