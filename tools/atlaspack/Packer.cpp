/*
 * Packs rectangles by keeping a skyline, a left-to-right list of steps that covers the whole strip
 * without gaps. PackIntoWidth asks FitRow for the row at each step, takes the lowest result and
 * lets Place update the skyline. PackSmallest repeats this over several sort orders and strip
 * widths and keeps the smallest area. No state outlives a call.
 */
#include "tools/atlaspack/Packer.h"

#include <algorithm>
#include <numeric>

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
    // Because the steps cover the strip up to its width, this test also keeps the loop below from
    // running past the last one.
    if (skyline[first].x + width > stripWidth) return std::nullopt;
    int row = 0;
    int remaining = width;
    for (std::size_t i = first; remaining > 0; ++i) {
        // The rectangle must clear the deepest step it spans. Over steps (x 0, y 10, width 20) and
        // (x 20, y 4, width 30), a width of 25 gives row 10.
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
    // Left is a step's start, so only the right end can cut a step. Placing width 25 with bottom
    // 40 on the steps of that example leaves (0, 40, 25) and (25, 4, 25).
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
    // Neighbours at the same row become one step, which spares the search needless starting
    // points.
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
            // Strictly less, so the leftmost of equal positions wins. Despite its name, bestTop is
            // the row just past the rectangle's lower edge, as y grows downwards.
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

    using Before = bool (*)(const Size&, const Size&);
    const Before orders[] = {
        [](const Size& a, const Size& b) {
            return a.height != b.height ? a.height > b.height : a.width > b.width;
        },
        [](const Size& a, const Size& b) {
            return a.width != b.width ? a.width > b.width : a.height > b.height;
        },
        [](const Size& a, const Size& b) {
            const long areaA = long(a.width) * a.height, areaB = long(b.width) * b.height;
            return areaA != areaB ? areaA > areaB : a.height > b.height;
        },
    };
    std::optional<Packing> best;
    for (const Before before : orders) {
        std::vector<std::size_t> order(sizes.size());
        std::iota(order.begin(), order.end(), 0);
        // Stable, so equal sizes keep the caller's order and the result stays reproducible.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return before(sizes[a], sizes[b]); });
        std::vector<Size> sorted;
        for (std::size_t i : order) sorted.push_back(sizes[i]);
        // Starts at the first multiple of widthStep that holds the widest rectangle: 34 with step
        // 16 gives 3, so width 48. The min makes the last try exactly maxSide, which ends the
        // loop. widthStep must be positive.
        for (int step = (widest + widthStep - 1) / widthStep;; ++step) {
            const int width = std::min(step * widthStep, maxSide);
            auto packing = PackIntoWidth(sorted, width);
            if (packing && packing->height <= maxSide &&
                (!best || long(packing->width) * packing->height < long(best->width) * best->height)) {
                Packing inOrder{packing->width, packing->height, std::vector<Placement>(sizes.size())};
                // Place k belongs to the k-th sorted size, which is sizes[order[k]]; this puts it
                // back in the caller's order.
                for (std::size_t k = 0; k < order.size(); ++k) inOrder.places[order[k]] = packing->places[k];
                best = std::move(inOrder);
            }
            if (width == maxSide) break;
        }
    }
    return best;
}

}  // namespace atlaspack
