// Base of every flowchart command. A command is a component on its flowchart's object, listed
// in order by one block. When the block reaches it, OnEnter runs; the command hands over with
// Continue() (at once or later, from a callback) or Continue(index) to jump within the block.
// A command that never continues holds its block there.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace flow {

class Block;
class Flowchart;

// A colour with 8-bit channels, as the level tool shows a command.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    bool operator==(const Color32&) const = default;
};

class Command : public engine::Component {
    TB_COMPONENT(Command)
  public:
    // The block reached this command. The default continues at once.
    virtual void OnEnter();
    // The block was stopped while this command was the one executing.
    virtual void OnStopExecuting() {}
    // A line shown after the command's name in the block's command list; empty for none.
    virtual std::string GetSummary() const { return {}; }
    virtual Color32 GetButtonColor() const { return {}; }

    // Hand over to the next command, or to the command at `index` of the same block (past the
    // end finishes the block). Ignored unless this command is the one executing.
    void Continue();
    void Continue(int index);
    // Stops the block this command belongs to.
    void StopParentBlock();

    // The flowchart on this command's object.
    Flowchart* GetFlowchart() const;
    Block* ParentBlock() const;
    // Position in the block, from 0.
    int CommandIndex() const { return commandIndex_; }
    // This command is the one its block is running now.
    bool IsExecuting() const;

  private:
    friend class Block;
    friend class FlowchartReader;

    engine::Ref<Block> parentBlock_;
    int commandIndex_ = -1;
};

}  // namespace flow
