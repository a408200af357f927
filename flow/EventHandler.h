// Base of the event handlers: a component on the flowchart's object that owns one block and
// starts it when its event happens.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace flow {

class Block;
class Flowchart;

class EventHandler : public engine::Component {
    TB_COMPONENT(EventHandler)
  public:
    Block* ParentBlock() const;
    Flowchart* GetFlowchart() const;
    // Starts the handler's block; false when there is none or it is already running.
    bool ExecuteBlock();
    virtual std::string GetSummary() const { return {}; }

  private:
    friend class Block;
    friend class FlowchartReader;

    engine::Ref<Block> parentBlock_;
};

}  // namespace flow
