/*
 * Branches a block on whether FindEmptySlot returns a slot; a scene without a bar counts as full
 * and stops the block too.
 */
#include "items/JudgeSlot.h"

#include "engine/reflect/Register.h"
#include "flow/Menu.h"
#include "items/ItemInventoryTab.h"

namespace game {

TB_REGISTER(JudgeSlot, flow::Command) {}
FLOW_MENU(JudgeSlot, flow::MenuKind::Command, "Item", "JudgeSlot", "判断有无空物品槽")

void JudgeSlot::OnEnter() {
    const ItemInventoryTab* bar = ItemInventoryTab::Instance();
    if (bar && bar->FindEmptySlot())
        Continue();
    else
        StopParentBlock();
}

}  // namespace game
