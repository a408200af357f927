/*
 * Keeps stacks of items in the slots gathered by Start and works by scanning that list from front
 * to back, so the Find methods return the earliest match. Storing matches by item id, using
 * matches by kind. A slot may have no view, or a view without a record, so both are tested before
 * a record is read.
 */
#include "items/Inventory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "game/CallArguments.h"
#include "items/InventoryManager.h"
#include "items/UIItem.h"

namespace game {

TB_REGISTER(Inventory, engine::Component) {
    r.Method("RemoveItemById", &Inventory::RemoveItemById);
    r.Method("RemoveAllItem", &Inventory::RemoveAllItem);
    r.Method("SHowAllSlot", &Inventory::SHowAllSlot);
}

void Inventory::Start() {
    std::vector<Slot*> found;
    GetGameObject()->GetComponentsInChildren<Slot>(found);
    SlotArry = std::move(found);
}

// Passes through the virtual overload, so a derived bar's storing also serves ids; having no
// manager ends as an unknown id does, in a warning and false.
bool Inventory::StoreItem(int id) {
    const InventoryManager* manager = InventoryManager::Instance();
    return StoreItem(manager ? manager->GetItemById(id) : nullptr);
}

bool Inventory::StoreItem(const ItemRef& item) {
    if (!item) {
        engine::Log::Warning("要存储的物品ID不存在");
        return false;
    }
    // The id search comes first so that a full bar still takes more of an item it holds: with
    // every slot taken and one holding id 7, another 7 is stacked while an id 8 is refused.
    Slot* slot = FindSameIdSlot(*item);
    if (!slot) slot = FindEmptySlot();
    if (!slot) {
        engine::Log::Warning("已经没有空槽了");
        return false;
    }
    slot->StoreItem(item);
    return true;
}

Slot* Inventory::FindSameIdSlot(const ItemBase& item) const {
    for (Slot* slot : SlotArry)
        if (const UIItem* view = slot->View(); view && view->Item && view->Item->ID == item.ID) return slot;
    return nullptr;
}

Slot* Inventory::FindEmptySlot() const {
    for (Slot* slot : SlotArry)
        if (slot->IsEmpty()) return slot;
    return nullptr;
}

Slot* Inventory::FindSlot(const ItemBase& item) const {
    for (Slot* slot : SlotArry)
        if (const UIItem* view = slot->View(); view && view->Item && view->Item->ItemType == item.ItemType)
            return slot;
    return nullptr;
}

void Inventory::RemoveItem(UIItem* uiItem) {
    if (!uiItem || !uiItem->Item) return;
    // The view may be the picked-item object's, whose record changes as slots reset it.
    const ItemType kind = uiItem->Item->ItemType;
    for (Slot* slot : SlotArry) {
        UIItem* view = slot->View();
        if (!view || !view->Item || view->Item->ItemType != kind) continue;
        slot->CloseUsedItem();
        SHowAllSlot();
        // The last one takes its view object with it; a stack of 3 loses one instead.
        if (view->Amount < 2) {
            engine::GameObject::Destroy(view->GetGameObject());
            return;
        }
        view->ReduceAmount(1);
    }
}

void Inventory::RemoveItemById(std::string id) {
    int wanted = 0;
    if (!ParseDecimal(id, wanted)) {
        engine::Log::Error("RemoveItemById: \"" + id + "\" is not an item id");
        return;
    }
    for (Slot* slot : SlotArry)
        if (UIItem* view = slot->View(); view && view->Item && view->Item->ID == wanted) RemoveItem(view);
}

void Inventory::RemoveAllItem() {
    for (Slot* slot : SlotArry)
        if (!slot->IsEmpty()) slot->ClearItemInfo();
    SHowAllSlot();
    if (InventoryManager* manager = InventoryManager::Instance()) manager->ResetPickedObject();
}

void Inventory::SetSlotTouchable(Slot* slot, bool touchable) const {
    if (engine::Image* image = slot->GetComponent<engine::Image>()) image->raycastTarget = touchable;
}

// Only the touch flag of a slot's Image changes, so the slots stay drawn; a null `keep` shuts out
// the whole bar until SHowAllSlot.
void Inventory::HideOtherSlot(Slot* keep) {
    for (Slot* slot : SlotArry)
        if (slot != keep) SetSlotTouchable(slot, false);
}

void Inventory::SHowAllSlot() {
    for (Slot* slot : SlotArry) SetSlotTouchable(slot, true);
}

}  // namespace game
