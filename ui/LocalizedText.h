// Puts the device language's text under `key` into the label on its object when it wakes:
// the scene's words that are not drawn into pictures.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class LocalizedText : public engine::Component {
    TB_COMPONENT(LocalizedText)
  public:
    std::string key;

    void Awake() override;
};

}  // namespace game
