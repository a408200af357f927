/*
 * Turns presses and drags on a bar slot into actions on the one shared picked-item object. A press
 * records the item with the manager and the view with the bar; a drag starts with that same press
 * and then drives the object's Draggable2D. What a slot holds is read from its child view each
 * time, so there is no separate content field to keep in step.
 */
#include "items/Slot.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "engine/scene/SceneLoader.h"
#include "flow/Draggable2D.h"
#include "items/InventoryManager.h"
#include "items/ItemInventoryTab.h"
#include "items/UIItem.h"

namespace game {

TB_REGISTER(Slot, engine::Component) {
    r.Field("PreItem", &Slot::PreItem);
    r.Field("IsEndDrag", &Slot::IsEndDrag);
    r.Method("OnClickDown", &Slot::OnClickDown);
}

// Skips children waiting for destruction, so a slot counts as empty as soon as its view is marked.
// A hidden view still counts, which keeps the slot occupied while its item is in hand.
UIItem* Slot::View() const {
    for (const auto& child : GetGameObject()->Children())
        if (!child->DestroyPending()) return child->GetComponent<UIItem>();
    return nullptr;
}

// An empty slot answers d_sdt, which is also a real kind; use IsEmpty to tell the two apart.
game::ItemType Slot::GetItemType() const {
    const UIItem* view = View();
    return view && view->Item ? view->Item->ItemType : game::ItemType::d_sdt;
}

int Slot::GetItemId() const {
    const UIItem* view = View();
    return view && view->Item ? view->Item->ID : 0;
}

// An occupied slot just counts one up without comparing `item` to what it holds, so the caller
// must choose a slot with the same item.
void Slot::StoreItem(const ItemRef& item) {
    if (UIItem* view = View()) {
        view->AddAmount(1);
        return;
    }
    const engine::GameObject* preItem = PreItem.Get();
    if (!preItem) {
        engine::Log::Error("Slot " + Name() + ": no item view template (PreItem)");
        return;
    }
    engine::GameObject* copy = engine::Instantiate(*preItem, GetTransform(), false);
    if (!copy) return;
    copy->SetActive(true);
    copy->GetTransform()->SetLocalPosition(engine::Vector3(0.0f));
    copy->GetTransform()->SetLocalScale(engine::Vector3(1.0f));
    if (UIItem* view = copy->GetComponent<UIItem>())
        view->SetItem(item, 1);
    else
        engine::Log::Error("Slot " + Name() + ": the item view template has no UIItem");
}

void Slot::OnClickDown() {
    UIItem* view = View();
    InventoryManager* manager = InventoryManager::Instance();
    ItemInventoryTab* bar = ItemInventoryTab::Instance();
    if (!view || !view->Item || !manager || !bar) return;
    if (manager->IsPickedItem()) {
        const ItemBase* picked = manager->LastPickedItem();
        // Pressing the kind already in hand changes nothing; with another kind, the earlier item's
        // view is shown again before the new pick replaces it.
        if (picked && picked->ItemType == view->Item->ItemType) return;
        if (picked)
            if (Slot* holder = bar->FindSlot(*picked))
                if (UIItem* held = holder->View()) held->ShowItem();
    }
    if (engine::GameObject* object = manager->PickedItem())
        object->GetTransform()->SetPosition(view->GetTransform()->Position());
    manager->PickItem(view->Item);
    bar->CurrSlotUiItem = view;
    // A stack stays visible because more remain in the slot: with the label at "2" the view stays,
    // with a single item it is hidden.
    if (!view->IsItemMulti()) view->HideItem();
}

void Slot::CloseUsedItem() {
    if (InventoryManager* manager = InventoryManager::Instance()) manager->ResetPickedObject();
}

void Slot::ClearItemInfo() {
    CloseUsedItem();
    if (UIItem* view = View()) engine::GameObject::Destroy(view->GetGameObject());
}

flow::Draggable2D* Slot::PickedDraggable() {
    InventoryManager* manager = InventoryManager::Instance();
    engine::GameObject* picked = manager ? manager->PickedItem() : nullptr;
    return picked ? picked->GetComponent<flow::Draggable2D>() : nullptr;
}

void Slot::OnBeginDrag(engine::PointerEventData&) {
    if (IsEmpty()) return;
    // Must come before BeginDrag: it places the picked-item object on this slot's view and records
    // the item.
    OnClickDown();
    if (flow::Draggable2D* draggable = PickedDraggable()) draggable->BeginDrag();
}

void Slot::OnDrag(engine::PointerEventData&) {
    if (IsEmpty()) return;
    // Checked on every drag event, so setting the flag in mid-drag sends the object back to rest
    // at the next one.
    if (IsEndDrag) {
        InventoryManager* manager = InventoryManager::Instance();
        if (engine::GameObject* picked = manager ? manager->PickedItem() : nullptr)
            picked->GetTransform()->SetPosition(manager->OriPickItemPos);
        return;
    }
    if (flow::Draggable2D* draggable = PickedDraggable()) draggable->StepDrag();
}

void Slot::OnEndDrag(engine::PointerEventData&) {
    if (IsEmpty()) return;
    if (flow::Draggable2D* draggable = PickedDraggable()) draggable->EndDrag();
}

}  // namespace game
