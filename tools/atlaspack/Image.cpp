/*
 * Loads, saves and edits pictures held as tightly packed rows of RGBA pixels. SDL surfaces appear
 * only at the edges: loading converts a file to the one pixel format used here, and saving wraps
 * the pixel buffer in a surface. The drawing methods between them work on the pixels directly.
 * Colours are not premultiplied by alpha, which is why blending and scaling weight them by it.
 */
#include "tools/atlaspack/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace atlaspack {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Mixes one channel of source over destination, then divides by the resulting alpha. 200 at alpha
// 128 over an opaque 100 gives (200 * 128 * 255 + 100 * 255 * 127) / (255 * 255) = 150.
std::uint8_t Blend(std::uint8_t src, std::uint8_t dst, int srcAlpha, int dstAlpha, int outAlpha) {
    if (outAlpha == 0) return 0;
    const int value = (src * srcAlpha * 255 + dst * dstAlpha * (255 - srcAlpha)) / (outAlpha * 255);
    // outAlpha is rounded down, so the quotient can pass 255: white at alpha 1 over white at alpha
    // 1 gives 509.
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

}  // namespace

// Widens before multiplying, so that a large picture does not overflow int.
Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::Load(const std::filesystem::path& file, std::string& error) {
    SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) {
        error = file.string() + ": cannot read the picture (" + IMG_GetError() + ")";
        return std::nullopt;
    }
    // RGBA32 means the bytes r, g, b, a in memory on either byte order, which is what the raw copy
    // below relies on.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        error = file.string() + ": cannot convert the picture to RGBA (" + SDL_GetError() + ")";
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    // Goes row by row because a surface row may end in padding: `pitch` is its length in bytes,
    // not always w * 4.
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
        std::memcpy(&image.pixels_[image.Index(0, y)], row, static_cast<std::size_t>(rgba->w) * 4);
    }
    return image;
}

// The surface borrows the pixels without a copy, and freeing it leaves them alone.
bool Image::Save(const std::filesystem::path& file, std::string& error) const {
    // SDL only reads from the buffer while saving.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels_.data()), width_, height_,
                                                          32, width_ * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        error = file.string() + ": cannot prepare the picture (" + SDL_GetError() + ")";
        return false;
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        error = file.string() + ": cannot write the picture (" + IMG_GetError() + ")";
        return false;
    }
    return true;
}

// Replaces pixels, alpha included, and clips nothing: `src` must fit entirely at (x, y).
void Image::CopyFrom(const Image& src, int x, int y) {
    for (int row = 0; row < src.height_; ++row)
        std::copy_n(&src.pixels_[src.Index(0, row)], src.width_, &pixels_[Index(x, y + row)]);
}

void Image::BlendFrom(const Image& src, int x, int y) {
    // Starts at the first row that lands inside: with y = -3, rows 0 to 2 are skipped. Columns
    // work the same way.
    for (int row = std::max(0, -y); row < src.height_ && y + row < height_; ++row) {
        for (int col = std::max(0, -x); col < src.width_ && x + col < width_; ++col) {
            const Rgba s = src.At(col, row);
            if (s.a == 0) continue;
            Rgba& d = pixels_[Index(x + col, y + row)];
            // Alpha 128 over 128 gives 128 + 128 * 127 / 255 = 191.
            const int outAlpha = s.a + d.a * (255 - s.a) / 255;
            d = {Blend(s.r, d.r, s.a, d.a, outAlpha), Blend(s.g, d.g, s.a, d.a, outAlpha),
                 Blend(s.b, d.b, s.a, d.a, outAlpha), static_cast<std::uint8_t>(outAlpha)};
        }
    }
}

// Overwrites without blending; the part outside the picture is cut off.
void Image::FillRect(int x, int y, int w, int h, Rgba colour) {
    for (int row = std::max(0, y); row < std::min(height_, y + h); ++row)
        for (int col = std::max(0, x); col < std::min(width_, x + w); ++col)
            pixels_[Index(col, row)] = colour;
}

// Averages the block of source pixels behind each output pixel. Going from 5 wide to 2, the blocks
// are columns 0-1 and 2-4, with no gap or overlap.
Image Image::ScaledDown(int width, int height) const {
    Image out(width, height);
    for (int oy = 0; oy < height; ++oy) {
        const int y0 = oy * height_ / height;
        // At least one row, even where the division gives an empty block.
        const int y1 = std::max(y0 + 1, (oy + 1) * height_ / height);
        for (int ox = 0; ox < width; ++ox) {
            const int x0 = ox * width_ / width;
            const int x1 = std::max(x0 + 1, (ox + 1) * width_ / width);
            long r = 0, g = 0, b = 0, a = 0, count = 0;
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const Rgba p = At(x, y);
                    // Weighted by alpha, so that the hidden colour of transparent pixels does not
                    // bleed in: opaque red beside a transparent pixel stays red 255, at alpha 127.
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    a += p.a;
                    ++count;
                }
            }
            // Avoids dividing by zero; the pixel keeps the fill it was created with.
            if (a == 0) continue;
            out.Set(ox, oy,
                    {static_cast<std::uint8_t>(r / a), static_cast<std::uint8_t>(g / a),
                     static_cast<std::uint8_t>(b / a), static_cast<std::uint8_t>(a / count)});
        }
    }
    return out;
}

}  // namespace atlaspack
