/*
 * Turns click events from the shared dispatcher into runs of the block, for one chosen object.
 * OnEnable stores the subscription id that OnDisable needs to end it.
 */
#include "flow/handlers/ObjectClicked.h"

#include "engine/reflect/Register.h"
#include "flow/Events.h"
#include "flow/Menu.h"

namespace flow {

TB_REGISTER(ObjectClicked, EventHandler) {
    r.Field("clickableObject", &ObjectClicked::clickableObject);
}
FLOW_MENU(ObjectClicked, MenuKind::EventHandler, "Sprite", "Object Clicked",
          "Runs the block when the chosen clickable object is clicked or tapped.")

void ObjectClicked::OnEnable() {
    subscription_ = EventDispatcher::Instance().Subscribe<ObjectClickedEvent>(
        this, [this](const ObjectClickedEvent& event) { OnObjectClicked(event.clickable); });
}

void ObjectClicked::OnDisable() {
    // The callback captures this, so it must not stay subscribed after the handler is gone.
    EventDispatcher::Instance().Unsubscribe(subscription_);
    subscription_ = 0;
}

void ObjectClicked::OnObjectClicked(Clickable2D* clickable) {
    // Without the null test, an event carrying no object could match an unset clickableObject.
    if (clickable && clickable == clickableObject.Get()) ExecuteBlock();
}

std::string ObjectClicked::GetSummary() const {
    return clickableObject ? clickableObject->Name() : "None";
}

}  // namespace flow
