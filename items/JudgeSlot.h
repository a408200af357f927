// Goes on only while the item bar has an empty slot; stops the block otherwise (even when the
// item about to be stored would stack).
#pragma once

#include "flow/Command.h"

namespace game {

class JudgeSlot : public flow::Command {
    TB_COMPONENT(JudgeSlot)
  public:
    void OnEnter() override;
};

}  // namespace game
