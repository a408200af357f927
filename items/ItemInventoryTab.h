// The in-level item bar on "ItemInventoryTab_Panel". Only what the level flow calls exists so
// far; the slots come with the item catalogue.
#pragma once

#include "engine/core/Component.h"

namespace game {

class ItemInventoryTab : public engine::Component {
    TB_COMPONENT(ItemInventoryTab)
  public:
    // The bar on "ItemInventoryTab_Panel", found once and cached.
    static ItemInventoryTab* Instance();

    // Puts one item of that catalogue id into the bar; false when it could not.
    bool StoreItem(int id);
    // Empties every slot and resets the picked item.
    void RemoveAllItem();

  private:
    static inline engine::Ref<ItemInventoryTab> _instance;
};

}  // namespace game
