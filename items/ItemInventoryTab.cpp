#include "items/ItemInventoryTab.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"

namespace game {

TB_REGISTER(ItemInventoryTab, engine::Component) {}

ItemInventoryTab* ItemInventoryTab::Instance() {
    if (!_instance)
        if (engine::GameObject* holder = engine::GameObject::Find("ItemInventoryTab_Panel"))
            _instance = holder->GetComponent<ItemInventoryTab>();
    return _instance.Get();
}

bool ItemInventoryTab::StoreItem(int) {
    return false;
}

void ItemInventoryTab::RemoveAllItem() {}

}  // namespace game
