// The view of one achievement card on the achievements panel.
#pragma once

#include "engine/core/Component.h"

namespace game {

class CardEvent : public engine::Component {
    TB_COMPONENT(CardEvent)
};

}  // namespace game
