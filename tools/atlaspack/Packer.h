// Places rectangles in a sheet without overlap (skyline, lowest top edge first).
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace atlaspack {

struct Size {
    int width = 0;
    int height = 0;
};

struct Placement {
    int x = 0;
    int y = 0;
};

struct Packing {
    int width = 0;
    int height = 0;
    std::vector<Placement> places;  // in the order of the sizes given
};

// Packs into a strip of the given width; empty when a rectangle is wider than the strip.
// Rectangles are placed in the order given: callers sort them (tallest first packs tightly).
std::optional<Packing> PackIntoWidth(std::span<const Size> sizes, int width);

// The packing of smallest area whose sides do not exceed maxSide, trying strip widths in
// steps of widthStep and several placing orders (tallest, widest, largest first); empty when
// nothing fits. Places are in the order of the sizes given; the same input always gives the
// same packing.
std::optional<Packing> PackSmallest(std::span<const Size> sizes, int maxSide, int widthStep);

}  // namespace atlaspack
