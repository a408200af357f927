// An 8-bit RGBA picture in memory, read from and written to PNG through SDL_image.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace atlaspack {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

class Image {
  public:
    Image() = default;
    Image(int width, int height, Rgba fill = {});

    // Empty on failure, with the reason in error.
    static std::optional<Image> Load(const std::filesystem::path& file, std::string& error);
    bool Save(const std::filesystem::path& file, std::string& error) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgba At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Rgba colour) { pixels_[Index(x, y)] = colour; }
    // Copies src unblended with its top-left corner at (x, y); the caller keeps it inside.
    void CopyFrom(const Image& src, int x, int y);
    // Alpha-blends src over this picture with its top-left corner at (x, y), clipped.
    void BlendFrom(const Image& src, int x, int y);
    void FillRect(int x, int y, int w, int h, Rgba colour);
    // A copy scaled down by averaging (premultiplied), so thin lines stay visible.
    Image ScaledDown(int width, int height) const;

  private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace atlaspack
