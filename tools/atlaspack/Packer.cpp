#include "tools/atlaspack/Packer.h"

#include <algorithm>

namespace atlaspack {

namespace {

// One step of the skyline: columns [x, x + width) are free from row y down.
struct Segment {
    int x = 0;
    int y = 0;
    int width = 0;
};

// The row at which a rectangle of this width fits when its left edge is at segment first.
std::optional<int> FitRow(const std::vector<Segment>& skyline, std::size_t first, int width, int stripWidth) {
    if (skyline[first].x + width > stripWidth) return std::nullopt;
    int row = 0;
    int remaining = width;
    for (std::size_t i = first; remaining > 0; ++i) {
        row = std::max(row, skyline[i].y);
        remaining -= skyline[i].width;
    }
    return row;
}

// Raises the skyline over [left, left + width), where left is the start of segment first.
void Place(std::vector<Segment>& skyline, std::size_t first, int width, int bottom) {
    const int left = skyline[first].x;
    const int right = left + width;
    std::vector<Segment> next;
    next.reserve(skyline.size() + 2);
    for (const Segment& s : skyline) {
        const int end = s.x + s.width;
        if (end <= left || s.x >= right) {
            next.push_back(s);
            continue;
        }
        if (s.x == left) next.push_back({left, bottom, width});
        if (end > right) next.push_back({right, s.y, end - right});
    }
    skyline.clear();
    for (const Segment& s : next) {
        if (!skyline.empty() && skyline.back().y == s.y)
            skyline.back().width += s.width;
        else
            skyline.push_back(s);
    }
}

}  // namespace

std::optional<Packing> PackIntoWidth(std::span<const Size> sizes, int width) {
    Packing packing;
    packing.width = width;
    std::vector<Segment> skyline{{0, 0, width}};
    for (const Size& size : sizes) {
        if (size.width > width) return std::nullopt;
        std::optional<std::size_t> best;
        int bestTop = 0;
        for (std::size_t i = 0; i < skyline.size(); ++i) {
            const auto row = FitRow(skyline, i, size.width, width);
            if (!row) continue;
            if (!best || *row + size.height < bestTop) {
                best = i;
                bestTop = *row + size.height;
            }
        }
        if (!best) return std::nullopt;
        packing.places.push_back({skyline[*best].x, bestTop - size.height});
        Place(skyline, *best, size.width, bestTop);
        packing.height = std::max(packing.height, bestTop);
    }
    return packing;
}

std::optional<Packing> PackSmallest(std::span<const Size> sizes, int maxSide, int widthStep) {
    int widest = 1;
    for (const Size& size : sizes) widest = std::max(widest, size.width);
    if (widest > maxSide) return std::nullopt;
    std::optional<Packing> best;
    for (int step = (widest + widthStep - 1) / widthStep;; ++step) {
        const int width = std::min(step * widthStep, maxSide);
        auto packing = PackIntoWidth(sizes, width);
        if (packing && packing->height <= maxSide) {
            const long area = static_cast<long>(packing->width) * packing->height;
            if (!best || area < static_cast<long>(best->width) * best->height) best = std::move(packing);
        }
        if (width == maxSide) break;
    }
    return best;
}

}  // namespace atlaspack
