/*
 * Narrows a drag-completed handler to the picked-item object and a list of kinds. Enabling binds
 * the draggable; entering the target with a listed kind sets overTarget and the highlight, and
 * leaving clears both.
 */
#include "items/PickItemDrag.h"

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "flow/Menu.h"
#include "items/InventoryManager.h"

namespace game {

TB_REGISTER(PickItemDrag, flow::DragCompleted) {
    r.Field("itemTypes", &PickItemDrag::itemTypes);
}
FLOW_MENU(PickItemDrag, flow::MenuKind::EventHandler, "Sprite", "PickItemDrag",
          "Runs the block when the picked item, of one of the listed kinds, is let go over the target.")

void PickItemDrag::OnEnable() {
    const InventoryManager* manager = InventoryManager::Instance();
    engine::GameObject* picked = manager ? manager->PickedItem() : nullptr;
    // Assigned before the base OnEnable runs, so the base handler starts with the picked-item
    // object and not the scene's setting.
    draggableObject = picked ? picked->GetComponent<flow::Draggable2D>() : nullptr;
    if (!draggableObject)
        engine::Log::Error("PickItemDrag on " + Name() + ": there is no picked-item object to listen to");
    DragCompleted::OnEnable();
}

bool PickItemDrag::IsOwnContact(const flow::Draggable2D* draggable,
                                const engine::Collider2D* collider) const {
    // The null checks matter: an unset target would otherwise equal a null collider and count as a
    // contact.
    return targetObject && draggable && draggable == draggableObject.Get() && collider == targetObject.Get();
}

void PickItemDrag::OnDragEntered(flow::Draggable2D* draggable, engine::Collider2D* collider) {
    if (!IsOwnContact(draggable, collider)) return;
    // An empty list only warns; the loop below then matches nothing and overTarget is not set.
    if (itemTypes.empty()) engine::Log::Warning("没有选择触发物品类型");
    InventoryManager* manager = InventoryManager::Instance();
    const ItemBase* picked = manager ? manager->LastPickedItem() : nullptr;
    if (!picked) return;
    for (ItemType kind : itemTypes) {
        if (kind != picked->ItemType) continue;
        manager->ShowPickItemInfo();
        overTarget = true;
        // Returning at the first match keeps a kind listed twice from starting the highlight
        // twice.
        return;
    }
}

void PickItemDrag::OnDragExited(flow::Draggable2D* draggable, engine::Collider2D* collider) {
    if (!IsOwnContact(draggable, collider)) return;
    if (InventoryManager* manager = InventoryManager::Instance()) manager->HidePickItemInfo2();
    overTarget = false;
}

}  // namespace game
