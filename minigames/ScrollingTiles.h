// The wrap shared by the two scrolling backgrounds.
#pragma once

#include "engine/core/Math.h"

namespace game {

struct ScrollingTiles {
    // Where a tile at `at` that has run past `end` starts again: at `start`, shifted by how far it
    // overshot (along x when horizontal, else y), so the tile behind it stays joined.
    static engine::Vector3 Wrapped(const engine::Vector3& at, const engine::Vector3& start,
                                   const engine::Vector3& end, bool horizontal) {
        if (horizontal) return {start.x - (end.x - at.x), start.y, 0.0f};
        return {start.x, start.y - (end.y - at.y), 0.0f};
    }
};

}  // namespace game
