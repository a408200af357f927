// Clips the graphics below it to its own rectangle (on screen, axis aligned): a paged strip
// shows only the current page, and touches outside the rectangle miss the clipped graphics.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {
    TB_COMPONENT(RectMask2D)
  public:
    RectMask2D() { AddRole(kRectMaskRole); }
};

}  // namespace engine
