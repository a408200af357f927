// One slot of the item bar. It holds at most one item view (its first child); pressing it picks
// the item up and dragging from it drags the picked-item object into the scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/events/EventHandlers.h"
#include "items/ItemBase.h"

namespace flow {
class Draggable2D;
}

namespace game {

class UIItem;

class Slot : public engine::Component,
             public engine::IBeginDragHandler,
             public engine::IDragHandler,
             public engine::IEndDragHandler {
    TB_COMPONENT(Slot)
  public:
    // Template of the item view.
    engine::Ref<engine::GameObject> PreItem;
    // While set (the facade's input masks are up), dragging from this slot does not move the
    // picked-item object but keeps it at rest.
    bool IsEndDrag = false;

    // The slot's item view; null when the slot is empty.
    UIItem* View() const;
    bool IsEmpty() const { return View() == nullptr; }
    game::ItemType GetItemType() const;
    int GetItemId() const;

    // Adds one of `item`: a new view in an empty slot, one more on the stack otherwise.
    virtual void StoreItem(const ItemRef& item);
    // Picks the slot's item up.
    virtual void OnClickDown();
    // Sends the picked-item object back to rest (its tweens and highlight stay as they are).
    void CloseUsedItem();
    // CloseUsedItem, then the view goes.
    void ClearItemInfo();

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

  private:
    static flow::Draggable2D* PickedDraggable();
};

}  // namespace game
