// The item manager on "InventoryManager_Empty": it reads the item catalogue and owns the
// picked-item object, the one world sprite that stands for the item the player took out of the
// bar. It sets that object's picture, knows whether an item is picked, plays the highlight while
// the dragged item hovers over a fitting target and puts the object back where it rests.
//
// The picked-item object is scene content: its sprite, an item view (UIItem, for its Item), the
// drag component, a first child that makes the highlight and, for kind d_sdt, a second child
// shown only while such an item is dragged.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "items/ItemBase.h"

namespace game {

class UIItem;

class InventoryManager : public engine::Component {
    TB_COMPONENT(InventoryManager)
  public:
    static constexpr const char* kCatalogueResource = "Jsons/Item";

    // The manager on "InventoryManager_Empty", found once and cached.
    static InventoryManager* Instance();

    std::vector<ItemRef> itemList;
    // True until the highlight tweens have been started once.
    bool FirstPlayAni = true;
    // The highlight child's normal material colour.
    engine::Color OrihHight;
    // Where the picked-item object rests, taken at start.
    engine::Vector3 OriPickItemPos{0.0f};
    engine::Ref<engine::GameObject> pickedItem;
    // The item view on the picked-item object; its Item is the last picked item.
    engine::Ref<UIItem> PickeUIItem;

    bool IsPickedItem() const { return isPickedItem; }
    engine::GameObject* PickedItem() const { return pickedItem.Get(); }
    // The last picked item, still set after it was put back; null before the first pick.
    const ItemBase* LastPickedItem() const;

    // The first entry with that id, or null.
    ItemRef GetItemById(int id) const;
    // Rebuilds the catalogue from Jsons/Item.
    void ParseItemJson();
    void PickItem(const ItemRef& item);
    // Starts the highlight the first time, resumes it afterwards.
    void ShowPickItemInfo();
    // Drops the picked state, stops the highlight and puts the object back.
    void HidePickItemInfo();
    // Stops the highlight only.
    void HidePickItemInfo2();
    // Gives the picked item back to the slot holding its kind.
    void RestoreUsedItem();
    // A large picked item shrinks while it is dragged.
    void SetPickItemScale();
    void SetPickUIItemNull();
    // Only the picked flag; the object stays where it is.
    void ClearPickedFlag() { isPickedItem = false; }
    // Clears the picked flag and sends the object back to its resting place without touching
    // its tweens, rotation or highlight (the slot's reset and the bar's clearing).
    void ResetPickedObject();

    void Start() override;
    void OnDestroy() override;

  private:
    engine::GameObject* HighlightChild() const;

    static inline engine::Ref<InventoryManager> _instance;
    bool isPickedItem = false;
};

}  // namespace game
