// A level target for items: the block starts when the picked-item object is let go over the
// target collider while holding one of the listed kinds. Entering the target with such an item
// starts the highlight, leaving it stops the highlight. It always listens to the picked-item
// object, whatever draggable the scene set.
#pragma once

#include <vector>

#include "flow/handlers/DragCompleted.h"
#include "items/ItemType.h"

namespace game {

class PickItemDrag : public flow::DragCompleted {
    TB_COMPONENT(PickItemDrag)
  public:
    std::vector<ItemType> itemTypes;

    void OnEnable() override;

  protected:
    void OnDragEntered(flow::Draggable2D* draggable, engine::Collider2D* collider) override;
    void OnDragExited(flow::Draggable2D* draggable, engine::Collider2D* collider) override;

  private:
    bool IsOwnContact(const flow::Draggable2D* draggable, const engine::Collider2D* collider) const;
};

}  // namespace game
