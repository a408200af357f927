// Lets one level's animations and controls start blocks of its flowchart by name.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace flow {
class Flowchart;
}  // namespace flow

namespace game {

class Level11Mgr : public engine::Component {
    TB_COMPONENT(Level11Mgr)
  public:
    engine::Ref<flow::Flowchart> Flowchart;

    // Starts the block of that name; a missing flowchart or block is logged.
    void BlockStartExecution(std::string blockName);
};

}  // namespace game
