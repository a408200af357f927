// A UI label: UTF-8 text (CJK included) in a TrueType font, at fontSize canvas units, placed
// in its rectangle by alignment and wrapped at its width. The text is rasterised at the
// screen's pixel size, once per change of text, size, width, alignment or font; colour and
// alpha are applied when drawing, so tinting and fading never rasterise again.
#pragma once

#include <string>

#include "engine/reflect/FieldCodecFwd.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlHandles.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
TB_ENUM_COUNT(HorizontalWrapMode, 2);

class Text : public Graphic, private RendererResource {
    TB_COMPONENT(Text)
  public:
    Text();
    ~Text() override;

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    // Resource path of a font file (.ttf, .ttc, .otf); empty for the default CJK font.
    std::string font;

    // For calls from data (a button that changes a label).
    void SetText(std::string value) { text = std::move(value); }

    // How many times this label was rasterised (caching checks).
    int RasterCount() const { return rasterCount_; }

  protected:
    void PopulateMesh(std::vector<UIVertex>& triangles, float pixelsPerUnit) override;
    SDL_Texture* MainTexture() override;

  private:
    struct RasterKey {
        std::string text;
        std::string font;
        int pixelSize = 0;
        int wrapWidth = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
    };

    void ReleaseRendererCopies() override;
    // Rasterises when anything the picture depends on changed; false when there is nothing to show.
    bool UpdateRaster(int pixelSize, int wrapWidth);

    RasterKey rasterKey_;
    bool rasterValid_ = false;
    SurfacePtr raster_;
    TexturePtr texture_;
    int rasterCount_ = 0;
};

}  // namespace engine
