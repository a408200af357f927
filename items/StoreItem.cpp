/*
 * Listens for click events while enabled and reacts to those of its own Clickable2D. A tap then
 * runs in fixed order: store through the facade, hide, start the block.
 */
#include "items/StoreItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "flow/Clickable2D.h"
#include "flow/Events.h"
#include "flow/Flowchart.h"
#include "game/GameFacade.h"

namespace game {

TB_REGISTER(StoreItem, engine::Component) {
    r.Field("Id", &StoreItem::Id);
    r.Field("NeedHide", &StoreItem::NeedHide);
    r.Field("Flowchart", &StoreItem::Flowchart);
    r.Field("BlockName", &StoreItem::BlockName);
    r.Method("OnClickItem", &StoreItem::OnClickItem);
}

void StoreItem::OnEnable() {
    clickableObject = GetComponent<flow::Clickable2D>();
    if (!clickableObject)
        engine::Log::Error("StoreItem on " + Name() + " needs a Clickable2D on the same object");
    eventDispatcher = &flow::EventDispatcher::Instance();
    subscription_ =
        eventDispatcher->Subscribe<flow::ObjectClickedEvent>(this, [this](const flow::ObjectClickedEvent& e) {
            // The event arrives for other objects' clicks as well, hence the comparison; the null
            // test keeps a missing Clickable2D from matching an event without one.
            if (e.clickable && e.clickable == clickableObject.Get()) OnClickItem();
        });
}

void StoreItem::OnDisable() {
    // Uses the dispatcher remembered at enable time; clearing the id and pointer makes a repeated
    // disable harmless.
    if (eventDispatcher) eventDispatcher->Unsubscribe(subscription_);
    subscription_ = 0;
    eventDispatcher = nullptr;
}

void StoreItem::OnClickItem() {
    // Without a facade nothing is stored, yet hiding and the block still follow.
    if (GameFacade* facade = GameFacade::Instance()) facade->StoreItem(std::to_string(Id));
    if (NeedHide) GetGameObject()->SetActive(false);
    if (flow::Flowchart* flowchart = Flowchart.Get()) flowchart->ExecuteBlock(BlockName);
}

}  // namespace game
