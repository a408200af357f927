// The view of one answer-hint picture in the hint shop's answer strip: it knows the hint it
// shows. The hint belongs to the hint manager, which unbinds its views before it goes.
#pragma once

#include "engine/core/Component.h"

namespace game {

struct Tip;

class TipEvent : public engine::Component {
    TB_COMPONENT(TipEvent)
  public:
    game::Tip* Tip = nullptr;
};

}  // namespace game
