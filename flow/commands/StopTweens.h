// Stops the tweens of a name on every object when a name is given, else every tween of the
// target object; then goes on.
#pragma once

#include "flow/Command.h"
#include "flow/ValueSlot.h"

namespace flow {

class StopTweens : public Command {
    TB_COMPONENT(StopTweens)
  public:
    GameObjectSlot targetObject;
    StringSlot tweenName;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {233, 163, 180, 255}; }
};

}  // namespace flow
