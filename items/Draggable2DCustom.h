// A drag component whose object stays inside a box: with NeedLimit its position is clamped to
// [X_Min, X_Max] x [Y_Min, Y_Max] (world units) on the axes it may move along. When a pair of
// bounds crosses, the maximum wins.
#pragma once

#include "items/ItemDraggable2D.h"

namespace game {

class Draggable2DCustom : public ItemDraggable2D {
    TB_COMPONENT(Draggable2DCustom)
  public:
    bool NeedLimit = false;
    float X_Min = 0.0f;
    float X_Max = 0.0f;
    float Y_Min = 0.0f;
    float Y_Max = 0.0f;

    void StepDrag() override;
};

}  // namespace game
