// The item bar's behaviour: a fixed set of slots (every active Slot below the bar, in scene
// order, collected at start). No two slots hold the same item id: a second item of an id is
// counted into the stack already there. Using an item takes one off the stack of its kind.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "items/ItemBase.h"
#include "items/Slot.h"

namespace game {

class UIItem;

class Inventory : public engine::Component {
    TB_COMPONENT(Inventory)
  public:
    std::vector<Slot*> SlotArry;
    // The item view picked last.
    engine::Ref<UIItem> CurrSlotUiItem;

    // Looks the id up in the catalogue and stores that entry.
    bool StoreItem(int id);
    // One of `item` into the bar; false (and a warning) for no item or a full bar.
    virtual bool StoreItem(const ItemRef& item);
    Slot* FindSameIdSlot(const ItemBase& item) const;
    Slot* FindEmptySlot() const;
    // The first slot holding an item of the same kind.
    Slot* FindSlot(const ItemBase& item) const;
    // Uses one item of `uiItem`'s kind.
    void RemoveItem(UIItem* uiItem);
    // Uses one item of every slot whose id is `id` (decimal text).
    void RemoveItemById(std::string id);
    // Empties every slot and resets the picked item.
    void RemoveAllItem();
    void HideOtherSlot(Slot* keep);
    void SHowAllSlot();

    void Start() override;

  private:
    void SetSlotTouchable(Slot* slot, bool touchable) const;
};

}  // namespace game
