/*
 * Holds the item records and drives the one world object that shows the picked item. Start caches
 * that object's item view and resting position, then loads the records. PickItem fills the view
 * and both pictures and raises the picked flag; HidePickItemInfo and ResetPickedObject drop the
 * flag and send the object home. The record in the view outlives the flag, so code that needs an
 * item in hand must test IsPickedItem as well as LastPickedItem.
 */
#include "items/InventoryManager.h"

#include <cmath>

#include "commands/PTextureMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "items/ItemCatalogue.h"
#include "items/ItemInventoryTab.h"
#include "items/UIItem.h"
#include "tween/Tween.h"

namespace game {

namespace {

// Half a picture wider or taller than this (world units) is too big to drag at full size.
constexpr float kLargeExtent = 0.45f;
constexpr float kLargeShrink = 0.6f;
constexpr float kHighlightScale = 1.05f;

}  // namespace

TB_REGISTER(InventoryManager, engine::Component) {
    r.Field("FirstPlayAni", &InventoryManager::FirstPlayAni);
    r.Field("OrihHight", &InventoryManager::OrihHight);
    r.Field("pickedItem", &InventoryManager::pickedItem);
    r.Method("RestoreUsedItem", &InventoryManager::RestoreUsedItem);
    r.Method("SetPickUIItemNull", &InventoryManager::SetPickUIItemNull);
}

// Null when the holder object or its component is not found; nothing is cached then, so the next
// call searches again.
InventoryManager* InventoryManager::Instance() {
    if (!_instance)
        if (engine::GameObject* holder = engine::GameObject::Find("InventoryManager_Empty"))
            _instance = holder->GetComponent<InventoryManager>();
    return _instance.Get();
}

void InventoryManager::OnDestroy() {
    // Only the cached manager clears the cache, so the end of a second one leaves it standing.
    if (_instance.Get() == this) _instance = nullptr;
}

void InventoryManager::Start() {
    if (engine::GameObject* picked = pickedItem.Get()) {
        PickeUIItem = picked->GetComponent<UIItem>();
        OriPickItemPos = picked->GetTransform()->Position();
    } else {
        engine::Log::Error("InventoryManager: no picked-item object is set");
    }
    // Read even when the picked object is missing, so that ids can still be looked up.
    ParseItemJson();
}

// A borrowed pointer: it is valid while the view, the catalogue list or another ItemRef holds the
// record.
const ItemBase* InventoryManager::LastPickedItem() const {
    const UIItem* view = PickeUIItem.Get();
    return view ? view->Item.get() : nullptr;
}

ItemRef InventoryManager::GetItemById(int id) const {
    for (const ItemRef& item : itemList)
        if (item->ID == id) return item;
    return nullptr;
}

void InventoryManager::ParseItemJson() {
    // The reader appends, so without this a second load would double the list; missing text leaves
    // it empty.
    itemList.clear();
    const std::optional<std::string> text = engine::Resources::LoadText(kCatalogueResource);
    if (!text) {
        engine::Log::Error(std::string("item catalogue ") + kCatalogueResource + " is missing");
        return;
    }
    ReadItemCatalogue(*text, kCatalogueResource, itemList);
}

engine::GameObject* InventoryManager::HighlightChild() const {
    engine::GameObject* picked = pickedItem.Get();
    return picked && !picked->Children().empty() ? picked->Children()[0].get() : nullptr;
}

void InventoryManager::PickItem(const ItemRef& item) {
    engine::GameObject* picked = pickedItem.Get();
    if (!item || !picked) return;
    if (UIItem* view = PickeUIItem.Get()) view->Item = item;
    // Without an atlas manager this stays null, and the previous item's picture is taken off
    // rather than left on the new one.
    const engine::Sprite* sprite = nullptr;
    if (PTextureMgr* atlases = PTextureMgr::Instance())
        sprite = atlases->LoadAtlasSprite(item->Sprite, item->Name);
    if (auto* renderer = picked->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
    if (engine::GameObject* highlight = HighlightChild())
        if (auto* renderer = highlight->GetComponent<engine::SpriteRenderer>();
            renderer && renderer->sprite != sprite)
            renderer->sprite = sprite;
    isPickedItem = true;
}

void InventoryManager::ShowPickItemInfo() {
    engine::GameObject* picked = pickedItem.Get();
    if (!picked) return;
    engine::GameObject* highlight = HighlightChild();
    // Both tweens swing back and forth in a loop, so one start is enough: later calls resume what
    // HidePickItemInfo2 paused.
    if (FirstPlayAni) {
        FirstPlayAni = false;
        tween::RotateTo(picked, {.rotation = {0.0f, 0.0f, -15.0f},
                                 .time = 0.5f,
                                 .easeType = tween::Ease::Linear,
                                 .loopType = tween::Loop::PingPong});
        if (highlight)
            tween::FadeTo(highlight, {.alpha = 0.5f,
                                      .target = tween::ColorTarget::Material,
                                      .time = 0.3f,
                                      .easeType = tween::Ease::Linear,
                                      .loopType = tween::Loop::PingPong});
    } else {
        tween::Resume(picked, true);
    }
    if (highlight) highlight->GetTransform()->SetLocalScale(engine::Vector3(kHighlightScale));
}

void InventoryManager::HidePickItemInfo2() {
    engine::GameObject* picked = pickedItem.Get();
    if (!picked) return;
    tween::Pause(picked, true);
    // The pause leaves the swing and the fade wherever they were, so the rotation and the
    // highlight's colour are set outright.
    picked->GetTransform()->SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    if (engine::GameObject* highlight = HighlightChild()) {
        highlight->GetTransform()->SetLocalScale(engine::Vector3(1.0f));
        if (auto* renderer = highlight->GetComponent<engine::SpriteRenderer>())
            renderer->materialColor = OrihHight;
    }
}

void InventoryManager::HidePickItemInfo() {
    isPickedItem = false;
    HidePickItemInfo2();
    // The bar's current view is shown again as the world object goes home; with no bar or no live
    // view, only the object is put back.
    if (ItemInventoryTab* bar = ItemInventoryTab::Instance())
        if (UIItem* current = UIItem::Live(bar->CurrSlotUiItem)) current->ShowItem();
    if (engine::GameObject* picked = pickedItem.Get()) {
        picked->GetTransform()->SetPosition(OriPickItemPos);
        picked->GetTransform()->SetLocalScale(engine::Vector3(1.0f));
    }
}

void InventoryManager::ResetPickedObject() {
    isPickedItem = false;
    engine::GameObject* picked = pickedItem.Get();
    if (!picked) return;
    // Off and on again: its trigger contacts end, so no target stays entered.
    picked->SetActive(false);
    picked->GetTransform()->SetPosition(OriPickItemPos);
    picked->SetActive(true);
}

void InventoryManager::RestoreUsedItem() {
    const ItemBase* last = LastPickedItem();
    ItemInventoryTab* bar = ItemInventoryTab::Instance();
    if (!last || !bar) return;
    for (Slot* slot : bar->SlotArry) {
        UIItem* view = slot ? slot->View() : nullptr;
        // Matches by kind, not id, and the first match ends the search; with no such slot nothing
        // changes and the item stays picked.
        if (!view || !view->Item || view->Item->ItemType != last->ItemType) continue;
        view->ShowItem();
        HidePickItemInfo();
        return;
    }
}

void InventoryManager::SetPickItemScale() {
    engine::GameObject* picked = pickedItem.Get();
    if (!picked) return;
    const auto* renderer = picked->GetComponent<engine::SpriteRenderer>();
    // The world size from the picture and the scale alone: corners far from the origin would
    // round a picture of exactly the limit over it.
    bool large = false;
    if (renderer && renderer->sprite) {
        const engine::Vector3 scale = picked->GetTransform()->LossyScale();
        const engine::Vector2 extent = renderer->sprite->Size() * 0.5f;
        // Half the sprite's size times the world scale, with the sign dropped so that a mirrored
        // object measures the same. A sprite 1.0 wide at scale 1 gives 0.5, over 0.45, so it is
        // large; one 0.9 wide gives exactly 0.45 and is not.
        large = extent.x * std::abs(scale.x) > kLargeExtent || extent.y * std::abs(scale.y) > kLargeExtent;
    }
    // The shrunk scale comes from the manager's own transform, not the picked object's: a manager
    // at scale 1 gives 0.6.
    picked->GetTransform()->SetLocalScale(large ? GetTransform()->LocalScale() * kLargeShrink
                                                : engine::Vector3(1.0f));
}

void InventoryManager::SetPickUIItemNull() {
    // LastPickedItem returns null until a record is set again; the picked flag is left alone, and
    // the record lives on with its other holders.
    if (UIItem* view = PickeUIItem.Get()) view->Item = nullptr;
}

}  // namespace game
