/*
 * Decides how a flowchart block goes on from the item in hand: a match of kind uses one up and
 * continues, while a mismatch either continues at SpecialIndex or puts the item back and stops the
 * block.
 */
#include "items/ItemInteractionByVyne.h"

#include "engine/reflect/Register.h"
#include "flow/Menu.h"
#include "items/InventoryManager.h"
#include "items/ItemInventoryTab.h"
#include "items/UIItem.h"

namespace game {

TB_REGISTER(ItemInteractionByVyne, flow::Command) {
    r.Field("itemType", &ItemInteractionByVyne::itemType);
    r.Field("IsMultiple", &ItemInteractionByVyne::IsMultiple);
    r.Field("SpecialIndex", &ItemInteractionByVyne::SpecialIndex);
}
FLOW_MENU(ItemInteractionByVyne, flow::MenuKind::Command, "Item", "ItemInteraction",
          "道具与场景中物品交互，判断鼠标上物品是否与点击物品类型匹配。匹配成功则执行下面逻辑")

void ItemInteractionByVyne::OnEnter() {
    InventoryManager* manager = InventoryManager::Instance();
    // The flag is tested too because LastPickedItem still returns the record after the item was
    // put back.
    const ItemBase* picked = manager && manager->IsPickedItem() ? manager->LastPickedItem() : nullptr;
    if (picked && picked->ItemType == itemType) {
        if (ItemInventoryTab* bar = ItemInventoryTab::Instance()) bar->RemoveItem(manager->PickeUIItem.Get());
        manager->HidePickItemInfo();
        Continue();
        return;
    }
    if (picked && IsMultiple) {
        // The item stays picked on this path: it is neither used nor put back.
        Continue(SpecialIndex);
        return;
    }
    // Also reached with nothing picked, even when IsMultiple is set.
    if (manager) manager->HidePickItemInfo();
    StopParentBlock();
}

std::string ItemInteractionByVyne::GetSummary() const {
    if (IsMultiple && SpecialIndex < 0) return "SpecialIndex is null ";
    const std::string kind(ItemTypeName(itemType));
    if (IsMultiple) return "交互类型为：" + kind + "不满足则跳到: " + std::to_string(SpecialIndex);
    return "交互类型为：" + kind;
}

}  // namespace game
