// Starts its block when a drag of its draggable object begins.
#pragma once

#include "flow/handlers/DragHandler.h"

namespace flow {

class DragStarted : public DragHandler {
    TB_COMPONENT(DragStarted)
  public:
    void OnEnable() override;
};

}  // namespace flow
