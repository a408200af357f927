// The one item bar of the game, on "ItemInventoryTab_Panel".
#pragma once

#include <vector>

#include "items/Inventory.h"

namespace game {

class ItemInventoryTab : public Inventory {
    TB_COMPONENT(ItemInventoryTab)
  public:
    // The bar on "ItemInventoryTab_Panel", found once and cached.
    static ItemInventoryTab* Instance();

    const std::vector<Slot*>& FindAllSlots() const { return SlotArry; }
    // The first slot holding the kind of the last picked item.
    Slot* FindItemByPickItem() const;
    // The slot whose view was picked last, while that view lives.
    Slot* CurrSlot() const;

    void OnDestroy() override;

  private:
    static inline engine::Ref<ItemInventoryTab> _instance;
};

}  // namespace game
