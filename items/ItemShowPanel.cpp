/*
 * Compares the item in hand with the expected kind, then either ends the pick and continues the
 * block or stops it with nothing changed.
 */
#include "items/ItemShowPanel.h"

#include "engine/reflect/Register.h"
#include "flow/Menu.h"
#include "items/InventoryManager.h"
#include "items/ItemInventoryTab.h"
#include "items/UIItem.h"

namespace game {

TB_REGISTER(ItemShowPanel, flow::Command) {
    r.Field("itemType", &ItemShowPanel::itemType);
}
FLOW_MENU(ItemShowPanel, flow::MenuKind::Command, "Item", "ItemShowPanel", "点击道具后出现该道具展示图界面")

void ItemShowPanel::OnEnter() {
    InventoryManager* manager = InventoryManager::Instance();
    const ItemBase* picked = manager && manager->IsPickedItem() ? manager->LastPickedItem() : nullptr;
    // A non-null `picked` also proves `manager` non-null, which is why the lines below use it
    // unchecked.
    if (!picked || picked->ItemType != itemType) {
        StopParentBlock();
        return;
    }
    manager->ClearPickedFlag();
    // Two views are involved: the picked-item object's own is hidden, then the bar shows its slots
    // again.
    if (UIItem* view = manager->PickeUIItem.Get()) view->HideItem();
    if (ItemInventoryTab* bar = ItemInventoryTab::Instance()) bar->SHowAllSlot();
    Continue();
}

std::string ItemShowPanel::GetSummary() const {
    return "交互类型为：" + std::string(ItemTypeName(itemType));
}

}  // namespace game
