// Pictures made by the tests themselves: a small atlas written into a temporary asset root,
// and pixel reads of the drawing target.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Math.h"

namespace render_test {

// Writes "Sprites/Test" (Test.png + Test.atlas.json) under `root`: a 64x32 picture whose left
// half is red and right half blue, 32 pixels per unit, with the sprites "red" and "blue"
// (32x32, pivot centre) and "both" (the whole picture, pivot at its left edge's middle).
void WriteTestAtlas(const std::filesystem::path& root);

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};
// The drawing target's pixel at a screen point (origin bottom left).
Rgba PixelAt(engine::Vector2 screen);

}  // namespace render_test
