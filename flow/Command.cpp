/*
 * Passes control from a command back to its block: both forms of Continue end in Block::JumpTo.
 * The parent link and index they use are filled in by the block's Append and Renumber.
 */
#include "flow/Command.h"

#include "engine/reflect/Register.h"
#include "flow/Block.h"
#include "flow/Flowchart.h"

namespace flow {

TB_REGISTER(Command, engine::Component) {}

void Command::OnEnter() {
    Continue();
}

void Command::Continue() {
    Continue(commandIndex_ + 1);
}

void Command::Continue(int index) {
    // Drops late callbacks, and guards the dereference below, as IsExecuting is false without a
    // parent.
    if (!IsExecuting()) return;
    parentBlock_->JumpTo(index);
}

void Command::StopParentBlock() {
    if (Block* block = parentBlock_.Get()) block->Stop();
}

Block* Command::ParentBlock() const {
    return parentBlock_.Get();
}

Flowchart* Command::GetFlowchart() const {
    return GetGameObject() ? GetGameObject()->GetComponent<Flowchart>() : nullptr;
}

bool Command::IsExecuting() const {
    const Block* block = parentBlock_.Get();
    return block && block->IsExecuting() && block->ActiveCommand() == this;
}

}  // namespace flow
