// A TrueType font file (face 0) rasterising UTF-8 text at any pixel size. The default is the
// CJK font of the installed font package; the TRICKBOX_FONT environment variable names
// another file. Fonts open on first use and stay open for the run.
#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/FieldCodecFwd.h"
#include "engine/render/SdlHandles.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
TB_ENUM_COUNT(TextAlign, 3);

class Font {
  public:
    static constexpr const char* kPackageFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    // The font at a file path, or null (logged once) when it cannot be opened.
    static Font* FromFile(const std::string& file);
    // The default font, or null when missing.
    static Font* Default();
    // The default font's file: TRICKBOX_FONT when set, else the package's CJK font.
    static std::string DefaultFile();

    // White text on transparent pixels, lines broken at "\n" and, when wrapWidth > 0, at that
    // many pixels; lines aligned inside the widest. Null for empty text or failure.
    SurfacePtr Render(std::string_view text, int pixelSize, int wrapWidth, TextAlign align);
    // Height of one line in pixels at that size.
    int LineHeight(int pixelSize);

    const std::string& File() const { return file_; }

  private:
    Font(std::string file, FontPtr font) : file_(std::move(file)), font_(std::move(font)) {}

    std::string file_;
    FontPtr font_;
    int size_ = 0;
};

}  // namespace engine
