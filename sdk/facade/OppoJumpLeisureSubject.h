// A button that opens the Oppo game centre's leisure page; on any other channel a click does
// nothing.
#pragma once

#include "engine/core/Component.h"

namespace game {

class OppoJumpLeisureSubject : public engine::Component {
    TB_COMPONENT(OppoJumpLeisureSubject)
  public:
    void Start() override;

    void OnClick();
};

}  // namespace game
