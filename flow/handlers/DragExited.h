// Starts its block when its dragged object stops touching its target collider.
#pragma once

#include "flow/handlers/DragHandler.h"

namespace flow {

class DragExited : public DragTargetHandler {
    TB_COMPONENT(DragExited)
  public:
    void OnEnable() override;
};

}  // namespace flow
