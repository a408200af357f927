/*
 * Runs a command list as a loop fed by a pending jump: Execute and JumpTo store nextIndex_ and
 * hasNext_, Run takes them, and the command it enters comes back through JumpTo when it continues.
 * executing_ covers the whole execution, waits included, while running_ only says that the loop is
 * on the stack. A normal end and Stop both go through Finish.
 */
#include "flow/Block.h"

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "flow/Command.h"
#include "flow/EventHandler.h"
#include "flow/Flowchart.h"

namespace flow {

TB_REGISTER(Block, engine::Component) {
    r.Field("blockName", &Block::blockName);
}

Command* Block::CommandAt(int index) const {
    if (index < 0 || index >= static_cast<int>(commands_.size())) return nullptr;
    return commands_[index].Get();
}

EventHandler* Block::GetEventHandler() const {
    return eventHandler_.Get();
}

Flowchart* Block::GetFlowchart() const {
    return GetGameObject() ? GetGameObject()->GetComponent<Flowchart>() : nullptr;
}

Command* Block::ActiveCommand() const {
    return executing_ ? CommandAt(activeIndex_) : nullptr;
}

void Block::Append(Command* command) {
    if (!command) return;
    commands_.emplace_back(command);
    command->parentBlock_ = this;
    command->commandIndex_ = static_cast<int>(commands_.size()) - 1;
}

void Block::Attach(EventHandler* handler) {
    if (!handler) return;
    eventHandler_ = handler;
    handler->parentBlock_ = this;
}

// Rebuilds the back links from list positions. An empty entry still uses up its index: if entry 1
// is gone, its neighbours stay 0 and 2.
void Block::Renumber() {
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        if (Command* command = commands_[i].Get()) {
            command->parentBlock_ = this;
            command->commandIndex_ = static_cast<int>(i);
        }
    }
    if (EventHandler* handler = eventHandler_.Get()) handler->parentBlock_ = this;
}

bool Block::Execute(int index, std::function<void()> onComplete) {
    // A refused start drops its onComplete without calling it.
    if (executing_) return false;
    executing_ = true;
    activeIndex_ = -1;
    onComplete_ = std::move(onComplete);
    nextIndex_ = index;
    hasNext_ = true;
    Run();
    return true;
}

void Block::JumpTo(int index) {
    nextIndex_ = index;
    hasNext_ = true;
    // Inside Run the loop takes the jump; a later continue (from a callback) restarts it.
    Run();
}

void Block::Run() {
    // A command that continues inside OnEnter ends up here: command 0 stores index 1, this
    // returns, and the outer loop enters 1 on its next pass.
    if (running_) return;
    running_ = true;
    // A loop rather than recursion: a thousand commands that continue at once use no stack.
    while (executing_ && hasNext_) {
        // Cleared before OnEnter, so a command that waits ends the loop instead of being entered
        // again.
        hasNext_ = false;
        int index = nextIndex_;
        if (index < 0) {
            engine::Log::Warning("block \"" + blockName + "\": there is no command " + std::to_string(index) +
                                 " to continue at; the block ends");
            Finish();
            continue;
        }
        // Skips empty entries as well as disabled ones: with 2 and 3 disabled, a jump to 2 enters
        // 4.
        while (index < static_cast<int>(commands_.size()) &&
               (!commands_[index] || !commands_[index]->Enabled()))
            ++index;
        if (index >= static_cast<int>(commands_.size())) {
            // Its onComplete may start this block again: the loop then goes on from there.
            Finish();
            continue;
        }
        // Must precede OnEnter, since Continue is ignored unless this command is the active one.
        activeIndex_ = index;
        commands_[index]->OnEnter();
    }
    running_ = false;
}

void Block::Finish() {
    executing_ = false;
    hasNext_ = false;
    activeIndex_ = -1;
    // Moved out after the state is reset, so onComplete can start the block again and store a new
    // callback without losing it.
    std::function<void()> onComplete = std::move(onComplete_);
    onComplete_ = {};
    if (onComplete) onComplete();
}

void Block::Stop() {
    if (!executing_) return;
    Command* active = ActiveCommand();
    // Cleared before the command is told, so a Continue from OnStopExecuting is ignored. Finish
    // still calls onComplete, so whoever started the block hears of a stop too.
    executing_ = false;
    hasNext_ = false;
    if (active) active->OnStopExecuting();
    Finish();
}

void Block::OnDisable() {
    Stop();
}

}  // namespace flow
