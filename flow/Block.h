// A named list of commands of a flowchart, optionally started by one event handler. Running a
// block enters its commands one after another in the same frame for as long as each continues
// at once; a command that waits holds the block until it continues. Disabled commands are
// skipped. A block runs at most once at a time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace flow {

class Command;
class EventHandler;
class Flowchart;

class Block : public engine::Component {
    TB_COMPONENT(Block)
  public:
    std::string blockName;

    const std::vector<engine::Ref<Command>>& Commands() const { return commands_; }
    Command* CommandAt(int index) const;
    EventHandler* GetEventHandler() const;
    Flowchart* GetFlowchart() const;

    bool IsExecuting() const { return executing_; }
    // The command running now, or null.
    Command* ActiveCommand() const;
    int ActiveCommandIndex() const { return executing_ ? activeIndex_ : -1; }

    // Adds a command of type T at the end, as a component on the flowchart's object.
    template <class T>
    T* AddCommand() {
        T* command = GetGameObject()->AddComponent<T>();
        Append(command);
        return command;
    }
    // Makes a new handler of type T the one that starts this block.
    template <class T>
    T* SetEventHandler() {
        T* handler = GetGameObject()->AddComponent<T>();
        Attach(handler);
        return handler;
    }
    void Append(Command* command);
    void Attach(EventHandler* handler);

    void OnDisable() override;

  private:
    friend class Flowchart;
    friend class Command;
    friend class FlowchartReader;

    // From the flowchart: false when already running.
    bool Execute(int index, std::function<void()> onComplete);
    void Stop();
    // From the executing command.
    void JumpTo(int index);
    // Enters commands while each hands over at once.
    void Run();
    void Finish();
    void Renumber();

    std::vector<engine::Ref<Command>> commands_;
    engine::Ref<EventHandler> eventHandler_;
    std::function<void()> onComplete_;
    bool executing_ = false;
    bool running_ = false;
    bool hasNext_ = false;
    int nextIndex_ = 0;
    int activeIndex_ = -1;
};

}  // namespace flow
