// The drag component as the game uses it. On the item manager's picked-item object it adds:
// a large item shrinks when its drag begins; the item is drawn 120 pixels above the finger; an
// item of kind d_sdt shows the object's second child while dragged (until it is let go); and a drop no target
// takes puts the item straight back into the bar (no tween). On any other object it is the plain drag
// component.
#pragma once

#include "flow/Draggable2D.h"

namespace game {

class ItemDraggable2D : public flow::Draggable2D {
    TB_COMPONENT(ItemDraggable2D)
  public:
    // On the picked-item object the second child goes off after any drop, taken or not: left on,
    // a torch's light would show with the next item dragged.
    void EndDrag() override;

  protected:
    void BeforeDragStarted() override;
    engine::Vector2 BeforeDragStep(engine::Vector2 pointer) override;
    void ReturnAfterCancel() override;

  private:
    bool IsPickedItemObject() const;
    // Shows or hides the second child while the picked item is of kind d_sdt.
    void ShowSdtChild(bool shown) const;
};

}  // namespace game
