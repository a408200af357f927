// Switches to another scene as soon as it starts.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class Loading : public engine::Component {
    TB_COMPONENT(Loading)
  public:
    std::string sceneName;

    void Start() override;
};

}  // namespace game
