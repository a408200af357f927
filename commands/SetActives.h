// Switches a list of objects, and every active object with a tag, on or off; then goes on.
#pragma once

#include <string>
#include <vector>

#include "flow/Command.h"
#include "flow/ValueSlot.h"

namespace game {

class SetActives : public flow::Command {
    TB_COMPONENT(SetActives)
  public:
    std::vector<engine::Ref<engine::GameObject>> targetObjects;
    // Every active object with this tag is switched too; an empty or undeclared tag is skipped.
    std::string targetTag;
    flow::BooleanSlot activeState;

    void OnEnter() override;
    std::string GetSummary() const override;
    flow::Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }
};

}  // namespace game
