/*
 * Locates the bar by object name, keeps it for later calls, and answers which slot belongs to the
 * last pick, by item kind or by remembered view.
 */
#include "items/ItemInventoryTab.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"
#include "items/InventoryManager.h"
#include "items/UIItem.h"

namespace game {

TB_REGISTER(ItemInventoryTab, Inventory) {}

ItemInventoryTab* ItemInventoryTab::Instance() {
    // A failed search is not remembered, so the next call searches again.
    if (!_instance)
        if (engine::GameObject* holder = engine::GameObject::Find("ItemInventoryTab_Panel"))
            _instance = holder->GetComponent<ItemInventoryTab>();
    return _instance.Get();
}

void ItemInventoryTab::OnDestroy() {
    // Only the cached bar empties the cache; destroying another instance leaves it alone.
    if (_instance.Get() == this) _instance = nullptr;
}

Slot* ItemInventoryTab::FindItemByPickItem() const {
    const InventoryManager* manager = InventoryManager::Instance();
    const ItemBase* last = manager ? manager->LastPickedItem() : nullptr;
    return last ? FindSlot(*last) : nullptr;
}

Slot* ItemInventoryTab::CurrSlot() const {
    const UIItem* current = UIItem::Live(CurrSlotUiItem);
    return current ? current->GetGameObject()->GetComponentInParent<Slot>() : nullptr;
}

}  // namespace game
