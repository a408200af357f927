// Starts its block when its draggable object is let go without a completed drop.
#pragma once

#include "flow/handlers/DragHandler.h"

namespace flow {

class DragCancelled : public DragHandler {
    TB_COMPONENT(DragCancelled)
  public:
    void OnEnable() override;
};

}  // namespace flow
