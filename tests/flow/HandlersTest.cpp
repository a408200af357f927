/*
 * Checks how clicks and events start flowchart blocks. A test gives a block one recording command,
 * attaches a handler to the block, calls the click entry points directly and compares Seen(), the
 * labels recorded so far, with the expected list. The later tests leave the flowchart out and
 * raise events straight into the dispatcher. That dispatcher is one shared instance, so what a
 * test subscribes outlives the test unless it is removed.
 */
#include "FlowFixture.h"

#include "engine/events/PointerEventData.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Button.h"
#include "flow/Clickable2D.h"
#include "flow/EventDispatcher.h"
#include "flow/Events.h"
#include "flow/handlers/ButtonClicked.h"
#include "flow/handlers/ObjectClicked.h"

namespace flow_test {
namespace {

using Labels = std::vector<std::string>;

class Handlers : public FlowTest {
  protected:
    flow::Flowchart* flowchart = MakeFlowchart("Level");
};

TEST_F(Handlers, ObjectClickedRunsItsBlockForItsOwnClickableOnly) {
    auto* door = engine::GameObject::Create("Door")->AddComponent<flow::Clickable2D>();
    auto* window = engine::GameObject::Create("Window")->AddComponent<flow::Clickable2D>();
    flow::Block* block = flowchart->AddBlock("DoorTapped");
    AddRecord(block, "door");
    block->SetEventHandler<flow::ObjectClicked>()->clickableObject = door;

    window->OnMouseUpAsButton();
    EXPECT_TRUE(Seen().empty());
    door->OnMouseUpAsButton();
    EXPECT_EQ(Seen(), Labels{"door"});

    // Clicks come from one source only.
    engine::PointerEventData data;
    // useEventSystem is still at its default here, so the mouse-up path counts and the pointer
    // path adds nothing.
    door->OnPointerClick(data);
    EXPECT_EQ(Seen(), Labels{"door"});
    // With the flag on the roles swap: the next two calls add a single "door", which makes two in
    // total.
    door->useEventSystem = true;
    door->OnMouseUpAsButton();
    door->OnPointerClick(data);
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma into
    // two macro arguments.
    EXPECT_EQ(Seen(), (Labels{"door", "door"}));

    door->clickEnabled = false;
    door->OnPointerClick(data);
    EXPECT_EQ(Seen(), (Labels{"door", "door"}));
}

TEST_F(Handlers, ADisabledHandlerHearsNothing) {
    auto* door = engine::GameObject::Create("Door")->AddComponent<flow::Clickable2D>();
    flow::Block* block = flowchart->AddBlock("DoorTapped");
    AddRecord(block, "door");
    auto* handler = block->SetEventHandler<flow::ObjectClicked>();
    handler->clickableObject = door;
    handler->SetEnabled(false);
    door->OnMouseUpAsButton();
    EXPECT_TRUE(Seen().empty());
}

TEST_F(Handlers, ButtonClickedRunsItsBlock) {
    auto* button = engine::GameObject::Create("Start_Bt", nullptr, true)->AddComponent<engine::Button>();
    flow::Block* block = flowchart->AddBlock("Pressed");
    AddRecord(block, "pressed");
    auto* handler = block->SetEventHandler<flow::ButtonClicked>();
    // The target is assigned while the handler is disabled, so the enabling that follows finds the
    // button already in place.
    handler->SetEnabled(false);
    handler->targetButton = button;
    handler->SetEnabled(true);
    button->onClick.Invoke();
    EXPECT_EQ(Seen(), Labels{"pressed"});
    handler->SetEnabled(false);
    button->onClick.Invoke();
    EXPECT_EQ(Seen(), Labels{"pressed"}) << "it stops listening when disabled";
    EXPECT_EQ(handler->GetSummary(), "Start_Bt");
}

// Stands in for a game component that listens while enabled.
class ClickCounter : public engine::Component {
    TB_COMPONENT(ClickCounter)
  public:
    int clicks = 0;
    // Kept from OnEnable so that OnDisable can remove exactly this subscription.
    flow::EventDispatcher::SubscriptionId id = 0;
    void OnEnable() override {
        id = flow::EventDispatcher::Instance().Subscribe<flow::ObjectClickedEvent>(
            this, [this](const flow::ObjectClickedEvent&) { ++clicks; });
    }
    void OnDisable() override { flow::EventDispatcher::Instance().Unsubscribe(id); }
};
TB_REGISTER(ClickCounter, engine::Component) {}

TEST_F(Handlers, TheDispatcherReachesSubscribersByEventTypeUntilTheyUnsubscribe) {
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<ClickCounter>();
    int cancels = 0;
    auto& dispatcher = flow::EventDispatcher::Instance();
    const auto cancelId = dispatcher.Subscribe<flow::DragCancelledEvent>(
        counter, [&](const flow::DragCancelledEvent&) { ++cancels; });
    dispatcher.Raise(flow::ObjectClickedEvent{});
    // One click shows that adding the component already ran OnEnable; nothing in the test enables
    // it by hand.
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(cancels, 0) << "only subscribers of that type";
    dispatcher.Raise(flow::DragCancelledEvent{});
    EXPECT_EQ(cancels, 1);
    dispatcher.Unsubscribe(cancelId);
    // Disabling runs OnDisable, which drops the component's own subscription; cancelId is not
    // known to it and was removed by hand.
    counter->SetEnabled(false);
    dispatcher.Raise(flow::ObjectClickedEvent{});
    dispatcher.Raise(flow::DragCancelledEvent{});
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(cancels, 1);
}

TEST_F(Handlers, ASubscriberAddedDuringARaiseHearsTheNextOne) {
    auto* owner = engine::GameObject::Create("Owner")->AddComponent<ClickCounter>();
    auto& dispatcher = flow::EventDispatcher::Instance();
    int late = 0;
    std::vector<flow::EventDispatcher::SubscriptionId> ids;
    ids.push_back(dispatcher.Subscribe<flow::DragStartedEvent>(owner, [&](const flow::DragStartedEvent&) {
        // The size check lets the callback add a listener on the first raise only: ids holds one
        // entry then and two afterwards, so the second raise brings late to 1 and no further.
        if (ids.size() == 1)
            ids.push_back(dispatcher.Subscribe<flow::DragStartedEvent>(
                owner, [&](const flow::DragStartedEvent&) { ++late; }));
    }));
    dispatcher.Raise(flow::DragStartedEvent{});
    EXPECT_EQ(late, 0);
    dispatcher.Raise(flow::DragStartedEvent{});
    EXPECT_EQ(late, 1);
    // Both callbacks capture locals by reference, so they must leave the dispatcher before ids and
    // late go out of scope.
    for (auto id : ids) dispatcher.Unsubscribe(id);
}

}  // namespace
}  // namespace flow_test
