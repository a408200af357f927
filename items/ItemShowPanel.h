// Takes the picked item out of the player's hand without using it when it is of the expected
// kind, and goes on (typically to a close-up of the item); stops the block otherwise. The item
// stays in the bar.
#pragma once

#include <string>

#include "flow/Command.h"
#include "items/ItemType.h"

namespace game {

class ItemShowPanel : public flow::Command {
    TB_COMPONENT(ItemShowPanel)
  public:
    ItemType itemType = ItemType::d_sdt;

    void OnEnter() override;
    std::string GetSummary() const override;
    flow::Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }
};

}  // namespace game
