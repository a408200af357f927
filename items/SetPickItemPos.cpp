/*
 * Undoes a pick on screen; if the manager, bar, last item or matching slot is missing, nothing
 * moves but the block still continues.
 */
#include "items/SetPickItemPos.h"

#include "engine/reflect/Register.h"
#include "flow/Menu.h"
#include "items/InventoryManager.h"
#include "items/ItemInventoryTab.h"
#include "items/UIItem.h"

namespace game {

TB_REGISTER(SetPickItemPos, flow::Command) {}
FLOW_MENU(SetPickItemPos, flow::MenuKind::Command, "Item", "SetPickItemPos", "改变拾取(鼠标)物品的位置")

void SetPickItemPos::OnEnter() {
    const InventoryManager* manager = InventoryManager::Instance();
    const ItemInventoryTab* bar = ItemInventoryTab::Instance();
    if (manager && bar && manager->LastPickedItem())
        if (Slot* slot = bar->FindSlot(*manager->LastPickedItem())) {
            slot->CloseUsedItem();
            // Picking a single item hides its view (Slot::OnClickDown), so it has to be shown
            // again here.
            if (UIItem* view = slot->View()) view->ShowItem();
        }
    Continue();
}

}  // namespace game
