// Puts the picked-item object back through the first slot holding the last picked item's kind
// and shows that slot's view again; then goes on.
#pragma once

#include "flow/Command.h"

namespace game {

class SetPickItemPos : public flow::Command {
    TB_COMPONENT(SetPickItemPos)
  public:
    void OnEnter() override;
};

}  // namespace game
