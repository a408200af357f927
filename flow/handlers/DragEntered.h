// Starts its block when its dragged object starts touching its target collider.
#pragma once

#include "flow/handlers/DragHandler.h"

namespace flow {

class DragEntered : public DragTargetHandler {
    TB_COMPONENT(DragEntered)
  public:
    void OnEnable() override;
};

}  // namespace flow
