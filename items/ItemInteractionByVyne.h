// Uses the picked item on a target. With the wanted kind picked, one of it is used from the bar
// and the block goes on. With another kind picked and IsMultiple set, the block jumps to
// SpecialIndex and the item stays picked (one block can test several kinds). Otherwise the item
// goes back to the bar and the block stops.
#pragma once

#include <string>

#include "flow/Command.h"
#include "items/ItemType.h"

namespace game {

class ItemInteractionByVyne : public flow::Command {
    TB_COMPONENT(ItemInteractionByVyne)
  public:
    ItemType itemType = ItemType::d_sdt;
    bool IsMultiple = false;
    // Index, in this block, of the command a non-matching item jumps to.
    int SpecialIndex = 0;

    void OnEnter() override;
    std::string GetSummary() const override;
    flow::Color32 GetButtonColor() const override { return {255, 0, 255, 255}; }
};

}  // namespace game
