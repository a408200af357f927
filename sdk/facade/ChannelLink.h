// A placeholder in a scene that the store channel's table turns into something of its own
// (a behaviour attached, or the object replaced) when it starts. The table is loaded by the
// SDK facade when it wakes, before any placeholder starts.
#pragma once

#include "engine/core/Component.h"

namespace game {

class ChannelLink : public engine::Component {
    TB_COMPONENT(ChannelLink)
  public:
    // The row of the channel's table.
    int ID = 0;
    // The object the row acts on; this object when unset.
    engine::Ref<engine::GameObject> Go;

    void Start() override;
};

}  // namespace game
