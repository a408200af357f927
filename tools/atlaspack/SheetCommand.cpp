// atlaspack sheet: a contact sheet of an atlas, every sprite scaled into a cell with its
// name and size under it and its pivot marked, on a checkerboard that shows transparency.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "tools/atlaspack/AtlasSheet.h"
#include "tools/atlaspack/Commands.h"
#include "tools/atlaspack/Image.h"
#include "tools/atlaspack/Options.h"

namespace atlaspack {

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kLabelHeight = 44;
constexpr int kHeaderHeight = 40;
constexpr Rgba kBackground{244, 244, 244, 255};
constexpr Rgba kCheckLight{255, 255, 255, 255};
constexpr Rgba kCheckDark{218, 218, 218, 255};
constexpr Rgba kPivot{230, 30, 60, 255};

// Keeps SDL_ttf initialised while it lives and quits it only if the start succeeded. It is not
// copyable, since a second destructor would call TTF_Quit again.
class TtfSession {
  public:
    TtfSession() : ok_(TTF_Init() == 0) {}
    ~TtfSession() {
        if (ok_) TTF_Quit();
    }
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
    bool Ok() const { return ok_; }

  private:
    bool ok_;
};

struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Draws one line of text into a picture of its own. A failure gives an empty Image, so a label is
// left out and the run goes on.
Image RenderText(TTF_Font* font, const std::string& text, SDL_Color colour) {
    SurfacePtr rendered(TTF_RenderUTF8_Blended(font, text.c_str(), colour));
    if (!rendered) return {};
    // RGBA32 means the bytes r, g, b, a in memory order on every platform, which the indexing
    // below relies on.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are pitch bytes apart, which can be more than 4 * w, so each row start is computed
        // from pitch.
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            image.Set(x, y, {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
    }
    return image;
}

// Centred under the thumbnail; a name wider than the cell starts at its left edge.
void DrawLabel(Image& sheet, const Image& label, int cellX, int cellWidth, int y) {
    const int x = cellX + std::max(0, (cellWidth - label.Width()) / 2);
    sheet.BlendFrom(label, x, y);
}

// The squares count from the rectangle's own corner. Set does not check bounds, so the rectangle
// must lie inside the sheet.
void DrawCheckerboard(Image& sheet, int x, int y, int w, int h) {
    constexpr int kSquare = 8;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            sheet.Set(x + col, y + row, ((row / kSquare + col / kSquare) % 2) ? kCheckDark : kCheckLight);
}

void DrawPivot(Image& sheet, int x, int y) {
    // Two bars form a cross centred on (x, y), reaching from x - 6 to x + 6 and three pixels
    // thick.
    sheet.FillRect(x - 6, y - 1, 13, 3, kPivot);
    sheet.FillRect(x - 1, y - 6, 3, 13, kPivot);
}

}  // namespace

// Checks the whole atlas first, then filters the sprites, lays out the grid and draws one cell
// after another. The output is saved only at the end, so an earlier failure writes nothing.
int RunSheet(const std::vector<std::string>& args) {
    const auto line = SplitCommandLine(args, {"--font", "--columns", "--thumb", "--match"});
    if (!line || line->positional.size() != 2) return kExitUsage;
    std::string fontFile = kDefaultFont;
    int columns = 6;
    int thumbSide = 240;
    std::string match;
    for (const auto& [option, value] : line->options) {
        if (option == "--font" || option == "--match") {
            (option == "--font" ? fontFile : match) = value;
            continue;
        }
        // Only --columns and --thumb get this far.
        const auto number = option == "--columns" ? ParseInt(value, 1, 64) : ParseInt(value, 32, 2048);
        if (!number) {
            std::fprintf(stderr, "atlaspack: bad value for %s: %s\n", option.c_str(), value.c_str());
            return kExitUsage;
        }
        (option == "--columns" ? columns : thumbSide) = *number;
    }
    // The minimum width leaves room for labels under small thumbnails: --thumb 64 gives cells of
    // 256x120, the default 240 gives 256x296.
    const int cellWidth = std::max(256, thumbSide + 16);
    const int cellHeight = thumbSide + kLabelHeight + 12;

    std::filesystem::path sheetFile = line->positional[0];
    if (!sheetFile.string().ends_with(".atlas.json")) sheetFile += ".atlas.json";
    std::string error;
    auto sheet = ReadSheet(sheetFile, error);
    if (!sheet) {
        std::fprintf(stderr, "atlaspack: %s\n", error.c_str());
        return kExitFailed;
    }
    const auto picture = Image::Load(sheetFile.parent_path() / sheet->image, error);
    if (!picture) {
        std::fprintf(stderr, "atlaspack: %s\n", error.c_str());
        return kExitFailed;
    }
    // Checks every sprite before the --match filter, so one that would not be drawn can still fail
    // the run. The copying loop below depends on this, as At reads without a bounds check.
    for (const AtlasSprite& s : sheet->sprites) {
        // Sums in 64 bits: a corner near the int limit must not wrap around.
        if (s.w <= 0 || s.h <= 0 || s.x < 0 || s.y < 0 ||
            static_cast<std::int64_t>(s.x) + s.w > picture->Width() ||
            static_cast<std::int64_t>(s.y) + s.h > picture->Height()) {
            std::fprintf(stderr, "atlaspack: %s: sprite \"%s\" lies outside %s\n", sheetFile.c_str(),
                         s.name.c_str(), sheet->image.c_str());
            return kExitFailed;
        }
    }

    // Without --match the text is empty and is found in every name, so all sprites stay.
    std::erase_if(sheet->sprites,
                  [&](const AtlasSprite& s) { return s.name.find(match) == std::string::npos; });

    // Declared before the fonts: locals are destroyed in reverse order, so the fonts are closed
    // before TTF_Quit runs.
    TtfSession ttf;
    FontPtr nameFont(ttf.Ok() ? TTF_OpenFontIndex(fontFile.c_str(), 15, 0) : nullptr);
    FontPtr smallFont(ttf.Ok() ? TTF_OpenFontIndex(fontFile.c_str(), 13, 0) : nullptr);
    if (!nameFont || !smallFont) {
        std::fprintf(stderr, "atlaspack: %s: cannot open the font (%s)\n", fontFile.c_str(), TTF_GetError());
        return kExitFailed;
    }

    const int count = static_cast<int>(sheet->sprites.size());
    // Fewer sprites than columns make a narrower sheet. At least one column keeps the division
    // valid when nothing matched; then there are no rows and only the header is drawn.
    columns = std::max(1, std::min(columns, count));
    // Rounds up: 14 sprites in 6 columns need 19 / 6 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    Image out(columns * cellWidth, kHeaderHeight + rows * cellHeight, kBackground);
    const std::string title = sheetFile.filename().string() + "   " + std::to_string(picture->Width()) + "x" +
                              std::to_string(picture->Height()) + "   " + std::to_string(count) +
                              " sprites   " + std::to_string(sheet->pixelsPerUnit) + " px/unit";
    out.BlendFrom(RenderText(nameFont.get(), title, {20, 20, 20, 255}), 12, 10);

    for (int i = 0; i < count; ++i) {
        const AtlasSprite& s = sheet->sprites[i];
        // The sprite is cut out into its own picture because ScaledDown works on a whole Image.
        Image sprite(s.w, s.h);
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) sprite.Set(x, y, picture->At(s.x + x, s.y + y));
        // Takes the tighter side and never enlarges. A 480x120 sprite with thumbSide 240 gets
        // min(1, 0.5, 2) = 0.5 and is shown as 240x60.
        const double scale = std::min({1.0, double(thumbSide) / s.w, double(thumbSide) / s.h});
        // Adding 0.5 rounds to the nearest pixel, and the floor of 1 keeps very thin sprites:
        // 2000x3 scales by 0.12 to a height of 0.36, which would become 0.
        const int w = std::max(1, int(s.w * scale + 0.5));
        const int h = std::max(1, int(s.h * scale + 0.5));
        const Image thumb = scale < 1.0 ? sprite.ScaledDown(w, h) : sprite;

        const int cellX = (i % columns) * cellWidth;
        const int cellY = kHeaderHeight + (i / columns) * cellHeight;
        const int x = cellX + (cellWidth - w) / 2;
        const int y = cellY + (thumbSide - h) / 2 + 4;
        DrawCheckerboard(out, x, y, w, h);
        out.BlendFrom(thumb, x, y);
        // The pivot counts from the bottom while picture rows count from the top, so y is flipped:
        // pivotY 0.25 in a height of 60 lands on row 45.
        DrawPivot(out, x + int(s.pivotX * w), y + int((1.0 - s.pivotY) * h));
        DrawLabel(out, RenderText(nameFont.get(), s.name, {20, 20, 20, 255}), cellX, cellWidth,
                  cellY + thumbSide + 8);
        const std::string size =
            std::to_string(s.w) + "x" + std::to_string(s.h) +
            (scale < 1.0 ? "  (shown " + std::to_string(int(scale * 100 + 0.5)) + "%)" : "");
        DrawLabel(out, RenderText(smallFont.get(), size, {90, 90, 90, 255}), cellX, cellWidth,
                  cellY + thumbSide + 28);
    }

    const std::filesystem::path outFile = line->positional[1];
    if (!out.Save(outFile, error)) {
        std::fprintf(stderr, "atlaspack: %s\n", error.c_str());
        return kExitFailed;
    }
    return 0;
}

}  // namespace atlaspack
