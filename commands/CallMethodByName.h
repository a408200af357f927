// Calls a method by name, with one string argument, on the scene object of a given name: the
// bridge through which level flowcharts reach the game's behaviours. The block goes on at once,
// also when the call is delayed.
#pragma once

#include <string>

#include "flow/Command.h"
#include "flow/ValueSlot.h"

namespace game {

class CallMethodByName : public flow::Command {
    TB_COMPONENT(CallMethodByName)
  public:
    // Looked up by name every time the command runs.
    engine::Ref<engine::GameObject> targetObject;
    std::string targetObjectName;
    flow::StringSlot value;
    flow::StringSlot methodName;
    // Seconds before the call; the call is dropped if this command is disabled first.
    float delay = 0.0f;

    void OnEnter() override;
    std::string GetSummary() const override;
    flow::Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }

    // Sends the method now, reading its name and argument at this moment.
    void CallTheMethod();
};

}  // namespace game
