// The sheet of an atlas (NAME.atlas.json beside NAME.png): named rectangles in pixels from
// the picture's top-left corner, pivots as fractions of the rectangle from its bottom-left.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace atlaspack {

struct AtlasSprite {
    std::string name;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    double pivotX = 0.5;
    double pivotY = 0.5;
};

struct AtlasSheet {
    std::string image;  // file name of the picture, beside the sheet
    int pixelsPerUnit = 100;
    std::vector<AtlasSprite> sprites;
};

// One sprite per line, so that a changed sprite shows as one changed line.
std::string WriteSheet(const AtlasSheet& sheet);
// Empty on failure, with the file and the place in error.
std::optional<AtlasSheet> ReadSheet(const std::filesystem::path& file, std::string& error);

}  // namespace atlaspack
