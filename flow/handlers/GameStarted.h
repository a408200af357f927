// Starts its block when the scene holding the flowchart starts (before the first frame's
// updates of the flowchart's object).
#pragma once

#include "flow/EventHandler.h"

namespace flow {

class GameStarted : public EventHandler {
    TB_COMPONENT(GameStarted)
  public:
    void Start() override;
};

}  // namespace flow
