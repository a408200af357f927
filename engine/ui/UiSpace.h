// Converting screen points into a UI node's own space.
#pragma once

#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"

namespace engine {

class RectTransform;

// The point of the node's plane under a screen point; false when the node is edge-on or
// scaled to nothing.
bool ScreenToLocal(const RectTransform& rect, Vector2 screen, const glm::mat4& worldToScreen, Vector2& local);

}  // namespace engine
