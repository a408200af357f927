/*
 * Shows an item's picture and count, and doubles as the stack's record. SetItem fills the view;
 * AddAmount and ReduceAmount change the count and rewrite the label, whose text IsItemMulti then
 * reads back. Image and label are looked up on first need and kept.
 */
#include "items/UIItem.h"

#include "commands/PTextureMgr.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameFacade.h"
#include "items/GetItem_Panel.h"
#include "items/InventoryManager.h"

namespace game {

namespace {

// Compared with half the sprite's size per axis: 1.0 by 0.4 gives halves 0.5 and 0.2, so the view
// is scaled to 0.6; 0.8 by 0.8 gives 0.4 and keeps scale 1.
constexpr float kLargeExtent = 0.45f;
constexpr float kLargeShrink = 0.6f;

}  // namespace

TB_REGISTER(UIItem, engine::Component) {
    r.Field("Amount", &UIItem::Amount);
    r.Field("item_Img", &UIItem::item_Img);
    r.Field("amount_Text", &UIItem::amount_Text);
}

UIItem* UIItem::Live(const engine::Ref<UIItem>& view) {
    UIItem* live = view.Get();
    return live && !live->GetGameObject()->DestroyPending() ? live : nullptr;
}

engine::Image* UIItem::Picture() {
    if (!item_Img) item_Img = GetComponent<engine::Image>();
    return item_Img.Get();
}

engine::Text* UIItem::Label() {
    if (!amount_Text) amount_Text = GetGameObject()->GetComponentInChildren<engine::Text>(true);
    return amount_Text.Get();
}

void UIItem::RefreshLabel() {
    // One or less writes an empty text, which is what makes IsItemMulti false.
    if (engine::Text* label = Label()) label->SetText(Amount >= 2 ? std::to_string(Amount) : std::string());
}

void UIItem::SetItem(const ItemRef& item, int amount) {
    engine::Transform* transform = GetTransform();
    // Reset first, so a view reused for a smaller picture does not keep the shrunken scale.
    transform->SetLocalScale(engine::Vector3(1.0f));
    Item = item;
    Amount = amount;
    const engine::Sprite* sprite = nullptr;
    if (item)
        if (PTextureMgr* atlases = PTextureMgr::Instance())
            sprite = atlases->LoadAtlasSprite(item->Sprite, item->Name);
    if (engine::Image* picture = Picture()) {
        picture->sprite = sprite;
        picture->SetNativeSize();
    }
    if (sprite) {
        const engine::Vector2 extent = sprite->Size() * 0.5f;
        if (extent.x > kLargeExtent || extent.y > kLargeExtent)
            transform->SetLocalScale(engine::Vector3(kLargeShrink));
    }
    if (item && item->NeedShow) {
        const InventoryManager* manager = InventoryManager::Instance();
        const ItemBase* last = manager ? manager->LastPickedItem() : nullptr;
        // No pop-up when the item is of the kind picked last.
        if (!(last && last->ItemType == item->ItemType))
            if (GetItem_Panel* popUp = GetItem_Panel::OfFacade()) popUp->SetGetItemInfo(sprite, false);
    }
    // The label shows nothing for a fresh view, whatever amount it starts with.
    if (engine::Text* label = Label()) label->SetText({});
}

void UIItem::AddAmount(int amount) {
    Amount += amount;
    RefreshLabel();
}

// Neither stops at zero nor removes the view; whoever takes the last item must clear the slot.
void UIItem::ReduceAmount(int amount) {
    Amount -= amount;
    RefreshLabel();
}

void UIItem::HideItem() {
    GetGameObject()->SetActive(false);
}

void UIItem::ShowItem() {
    GetGameObject()->SetActive(true);
}

void UIItem::SetLocalPos(engine::Vector3 position) {
    GetTransform()->SetLocalPosition(position);
}

// Asks the label and not Amount, so a view without a label is never a stack.
bool UIItem::IsItemMulti() {
    const engine::Text* label = Label();
    return label && !label->text.empty();
}

}  // namespace game
