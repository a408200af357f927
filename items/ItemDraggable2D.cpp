/*
 * Adds the picked item's behaviour to the base drag through its overridable steps. The overrides
 * ask the manager whether this object is the picked one at the time of the call, so the same
 * component serves other objects with the plain behaviour.
 */
#include "items/ItemDraggable2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "items/InventoryManager.h"
#include "minigames/ScreenMgr.h"

namespace game {

namespace {

// The item is drawn above the finger, not under it: this far in reference units, so the same
// distance in the room on every screen.
constexpr float kAboveFingerUnits = 120.0f;

float AboveFingerPixels() {
    // Dividing units by units per pixel gives pixels: a UIScale of 0.5 makes 120 / 0.5 = 240. With
    // no ScreenMgr or a scale of 0, 1 stands in, which gives 120 and avoids dividing by zero.
    const ScreenMgr* screen = ScreenMgr::Instance.Get();
    const float unitsPerPixel = screen && screen->UIScale() > 0.0f ? screen->UIScale() : 1.0f;
    return kAboveFingerUnits / unitsPerPixel;
}

}  // namespace

TB_REGISTER(ItemDraggable2D, flow::Draggable2D) {}

bool ItemDraggable2D::IsPickedItemObject() const {
    const InventoryManager* manager = InventoryManager::Instance();
    return manager && manager->PickedItem() == GetGameObject();
}

void ItemDraggable2D::ShowSdtChild(bool shown) const {
    const InventoryManager* manager = InventoryManager::Instance();
    const ItemBase* item = manager ? manager->LastPickedItem() : nullptr;
    if (!item || item->ItemType != ItemType::d_sdt) return;
    const auto& children = GetGameObject()->Children();
    if (children.size() > 1) children[1]->SetActive(shown);
}

void ItemDraggable2D::BeforeDragStarted() {
    if (!IsPickedItemObject()) return;
    if (InventoryManager* manager = InventoryManager::Instance()) manager->SetPickItemScale();
}

engine::Vector2 ItemDraggable2D::BeforeDragStep(engine::Vector2 pointer) {
    if (!IsPickedItemObject()) return pointer;
    ShowSdtChild(true);
    return {pointer.x, pointer.y + AboveFingerPixels()};
}

void ItemDraggable2D::EndDrag() {
    // Read before the base call, which may change it.
    const bool wasDragging = dragEnabled;
    flow::Draggable2D::EndDrag();
    if (!wasDragging || !IsPickedItemObject()) return;
    // ShowSdtChild would not do here: it acts only while the last picked record is of kind d_sdt,
    // and a drop may have replaced or cleared that record.
    const auto& children = GetGameObject()->Children();
    if (children.size() > 1) children[1]->SetActive(false);
}

void ItemDraggable2D::ReturnAfterCancel() {
    if (!IsPickedItemObject()) {
        TweenBack();
        return;
    }
    ShowSdtChild(false);
    // HidePickItemInfo then moves it on to the manager's resting place.
    GetTransform()->SetPosition(startingPosition);
    if (InventoryManager* manager = InventoryManager::Instance()) manager->HidePickItemInfo();
}

}  // namespace game
