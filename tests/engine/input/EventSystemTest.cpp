/*
 * Checks which objects receive pointer, drag, drop and mouse callbacks, and in what order.
 * Recorder components append "<object>.<event>" strings to the shared events list. A test places
 * UI images or world boxes, injects pointer input, steps the world so that the input is delivered,
 * and then mostly compares the whole list, so an extra, absent or reordered callback fails.
 * Injected input has no effect on the list until a step or a scene.Tap runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/UiTestScene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/events/EventHandlers.h"
#include "engine/events/EventSystem.h"
#include "engine/events/PointerEventData.h"
#include "engine/input/Input.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace event_test {

// Shared by all recorders so that the order between different objects is kept. It outlives a
// single test, which is why the fixture empties it in SetUp.
std::vector<std::string> events;

// Records every pointer event it gets as "<object>.<event>".
class PointerRecorder : public engine::Component,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
    TB_COMPONENT(PointerRecorder)
  public:
    void OnPointerEnter(engine::PointerEventData&) override { Add("Enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Add("Exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Add("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Add("Up"); }
    // Adds the click count to the name, so a second quick tap is logged as "Click2" and can be
    // told from two single clicks.
    void OnPointerClick(engine::PointerEventData& data) override {
        Add("Click" + std::to_string(data.clickCount));
    }

  private:
    void Add(const std::string& what) { events.push_back(Name() + "." + what); }
};
TB_REGISTER(PointerRecorder, engine::Component) {}

// Records drags with the pointer's x position, for example "Slot.Drag@580", so a test can tell
// which of several moves an event belongs to.
class DragRecorder : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
    TB_COMPONENT(DragRecorder)
  public:
    void OnBeginDrag(engine::PointerEventData& data) override { Add("BeginDrag", data); }
    void OnDrag(engine::PointerEventData& data) override { Add("Drag", data); }
    void OnEndDrag(engine::PointerEventData& data) override { Add("EndDrag", data); }

  private:
    void Add(const std::string& what, const engine::PointerEventData& data) {
        // The cast drops the fraction, 580.7 becoming "580". Expected strings must be built with
        // the same cast, or they differ by the rounding.
        events.push_back(Name() + "." + what + "@" + std::to_string(static_cast<int>(data.position.x)));
    }
};
TB_REGISTER(DragRecorder, engine::Component) {}

// Kept apart from DragRecorder because a drop goes to the object under the pointer, while the drag
// events go to the object being dragged.
class DropRecorder : public engine::Component, public engine::IDropHandler {
    TB_COMPONENT(DropRecorder)
  public:
    void OnDrop(engine::PointerEventData&) override { events.push_back(Name() + ".Drop"); }
};
TB_REGISTER(DropRecorder, engine::Component) {}

// Mouse-style callbacks of world objects.
class MouseRecorder : public engine::Component {
    TB_COMPONENT(MouseRecorder)
  public:
    // These override virtual functions of Component itself, so the class lists no handler
    // interface, unlike the recorders above.
    void OnMouseEnter() override { events.push_back(Name() + ".MouseEnter"); }
    void OnMouseExit() override { events.push_back(Name() + ".MouseExit"); }
    void OnMouseDown() override { events.push_back(Name() + ".MouseDown"); }
    void OnMouseDrag() override { events.push_back(Name() + ".MouseDrag"); }
    void OnMouseUp() override { events.push_back(Name() + ".MouseUp"); }
    void OnMouseUpAsButton() override { events.push_back(Name() + ".MouseUpAsButton"); }
};
TB_REGISTER(MouseRecorder, engine::Component) {}

using Events = std::vector<std::string>;
using engine::Input;
using engine::Vector2;

// Starts with an empty event list and a fresh UI scene. Tests that record a second gesture clear
// the list themselves in between.
class EventDelivery : public ::testing::Test {
  protected:
    void SetUp() override { events.clear(); }
    ui_test::UiTestScene scene;
    // Must stay below scene: members are initialised in order of declaration, and this one calls
    // ScreenOf on the scene.
    Vector2 centre = scene.ScreenOf({0.0f, 0.0f});
};

// One tapping pattern and the click count its last click must carry. With secondOnOtherObject set,
// only the second press goes to the other object.
struct TapCase {
    std::vector<float> pressTimes;  // seconds of game time
    bool secondOnOtherObject;
    int lastClickCount;
};

class ClickCount : public EventDelivery, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ClickCount, CountsQuickRepeatsOnTheSameObject) {
    const TapCase& c = GetParam();
    auto* a = scene.AddImage("A", {-200.0f, 0.0f}, {100.0f, 100.0f});
    auto* b = scene.AddImage("B", {200.0f, 0.0f}, {100.0f, 100.0f});
    a->GetGameObject()->AddComponent<PointerRecorder>();
    b->GetGameObject()->AddComponent<PointerRecorder>();
    const Vector2 onA = scene.ScreenOf({-200.0f, 0.0f}), onB = scene.ScreenOf({200.0f, 0.0f});

    // One press and release per listed time; frames of 1/60 s.
    for (std::size_t i = 0; i < c.pressTimes.size(); ++i) {
        // Waits only for what is left until the listed time, since the previous tap has used up
        // frames. After a tap at 0 that took two frames, about 0.033 s, a press due at 0.2 waits
        // about 0.167 s more.
        scene.world.StepSeconds(c.pressTimes[i] - static_cast<float>(engine::Time::TimeSinceStart()));
        const Vector2 at = (c.secondOnOtherObject && i == 1) ? onB : onA;
        Input::InjectPointerDown(at);
        // The step between press and release gives each a frame of its own.
        scene.world.Step();
        Input::InjectPointerUp(at);
        scene.world.Step();
    }
    std::string lastClick;
    // Overwrites on each match, so the last click remains. If no click came, the string stays
    // empty and the comparison fails.
    for (const std::string& e : events)
        if (e.find(".Click") != std::string::npos) lastClick = e;
    // Only index 1 can hit B, so B has the last click just when there are exactly two presses. A
    // third would go back to A.
    const std::string object = c.secondOnOtherObject && c.pressTimes.size() == 2 ? "B" : "A";
    EXPECT_EQ(lastClick, object + ".Click" + std::to_string(c.lastClickCount));
}

// The gap is measured from the previous tap, not the first: the third tap at 0.4 still counts as 3
// because it follows the one at 0.2, while 0.4 with nothing between starts again at 1. A quick tap
// on another object also starts at 1.
INSTANTIATE_TEST_SUITE_P(Taps, ClickCount,
                         ::testing::Values(TapCase{{0.0f}, false, 1},              // one tap
                                           TapCase{{0.0f, 0.2f}, false, 2},        // a double tap
                                           TapCase{{0.0f, 0.4f}, false, 1},        // too slow
                                           TapCase{{0.0f, 0.2f, 0.4f}, false, 3},  // a triple tap
                                           TapCase{{0.0f, 0.2f}, true, 1}));       // another object

TEST_F(EventDelivery, PressReleaseOnTheSameObjectClicks) {
    auto* image = scene.AddImage("Button", {0.0f, 0.0f}, {200.0f, 200.0f});
    image->GetGameObject()->AddComponent<PointerRecorder>();
    scene.Tap(centre);
    // Up comes before the click, and Exit last: once lifted, the pointer no longer hovers over the
    // button. That is why the next press begins with Enter again.
    EXPECT_EQ(events, (Events{"Button.Enter", "Button.Down", "Button.Up", "Button.Click1", "Button.Exit"}));

    // Released elsewhere: up, but no click.
    events.clear();
    Input::InjectPointerDown(centre);
    scene.world.Step();
    // The move and the release share a frame but are handled in order, so Exit is logged before
    // Up. Up still goes to the button that was pressed, not to what lies under the pointer.
    Input::InjectPointerMove(scene.ScreenOf({400.0f, 0.0f}));
    Input::InjectPointerUp(scene.ScreenOf({400.0f, 0.0f}));
    scene.world.Step();
    EXPECT_EQ(events, (Events{"Button.Enter", "Button.Down", "Button.Exit", "Button.Up"}));
}

TEST_F(EventDelivery, EventsBubbleToTheNearestParentWithAHandler) {
    auto* panel = scene.AddImage("Panel", {0.0f, 0.0f}, {400.0f, 400.0f});
    // A plain node without image or recorder, placed between icon and panel so that the search for
    // a handler has to pass over a level.
    auto* middle = scene.AddNode("Middle", {0.0f, 0.0f}, {300.0f, 300.0f}, panel->GetGameObject());
    scene.AddImage("Icon", {0.0f, 0.0f}, {100.0f, 100.0f}, middle);
    panel->GetGameObject()->AddComponent<PointerRecorder>();
    scene.Tap(centre);
    // The icon has no handler: the press and the click reach the panel, two levels up.
    EXPECT_EQ(events, (Events{"Panel.Enter", "Panel.Down", "Panel.Up", "Panel.Click1", "Panel.Exit"}));

    // A handler on the icon itself takes the events; the panel still sees enter and exit.
    events.clear();
    // The icon is the only child of the middle node, so index 0 finds it.
    auto* icon = middle->GetTransform()->GetChild(0)->GetGameObject();
    icon->AddComponent<PointerRecorder>();
    scene.Tap(centre);
    // Enter and exit go to the icon and to its ancestor with a handler, inner object first. Down,
    // Up and Click stop at the first handler found.
    EXPECT_EQ(events, (Events{"Icon.Enter", "Panel.Enter", "Icon.Down", "Icon.Up", "Icon.Click1", "Icon.Exit",
                              "Panel.Exit"}));
}

// Follows one drag from press to drop. The slot has no press handlers, so the list stays empty
// until the drag itself begins.
TEST_F(EventDelivery, DragSequence) {
    auto* slot = scene.AddImage("Slot", {0.0f, 0.0f}, {200.0f, 200.0f});
    slot->GetGameObject()->AddComponent<DragRecorder>();
    auto* target = scene.AddImage("Target", {400.0f, 0.0f}, {200.0f, 200.0f});
    target->GetGameObject()->AddComponent<DropRecorder>();
    const float x0 = centre.x;

    Input::InjectPointerDown(centre);
    scene.world.Step();
    Input::InjectPointerMove({x0 + 5.0f, centre.y});  // inside the drag threshold
    scene.world.Step();
    EXPECT_TRUE(events.empty()) << "no drag before the pointer moved far enough";
    // The first move past the threshold logs both BeginDrag and Drag, at the same position.
    Input::InjectPointerMove({x0 + 40.0f, centre.y});
    scene.world.Step();
    scene.world.Step();  // a still frame sends no drag
    // Two moves within one frame are delivered one by one, giving a Drag at + 80 and another at
    // the target, instead of being merged into the last.
    Input::InjectPointerMove({x0 + 80.0f, centre.y});
    const Vector2 onTarget = scene.ScreenOf({400.0f, 0.0f});
    Input::InjectPointerMove(onTarget);
    scene.world.Step();
    // The target gets its Drop before the slot gets EndDrag, so a drag source can already see the
    // outcome of the drop when its drag ends.
    Input::InjectPointerUp(onTarget);
    scene.world.Step();

    // Truncates as DragRecorder does, so both sides print the same whole number.
    const auto at = [](float x) { return std::to_string(static_cast<int>(x)); };
    EXPECT_EQ(events, (Events{"Slot.BeginDrag@" + at(x0 + 40.0f), "Slot.Drag@" + at(x0 + 40.0f),
                              "Slot.Drag@" + at(x0 + 80.0f), "Slot.Drag@" + at(onTarget.x), "Target.Drop",
                              "Slot.EndDrag@" + at(onTarget.x)}));
}

// The button handles presses and its parent strip handles drags, so one gesture concerns two
// objects. The press goes to the button, and the drag that follows goes to the strip.
TEST_F(EventDelivery, DraggingAnotherObjectCancelsTheClick) {
    auto* strip = scene.AddImage("Strip", {0.0f, 0.0f}, {600.0f, 200.0f});
    strip->GetGameObject()->AddComponent<DragRecorder>();
    auto* button = scene.AddImage("Button", {0.0f, 0.0f}, {100.0f, 100.0f}, strip->GetGameObject());
    button->GetGameObject()->AddComponent<PointerRecorder>();

    Input::InjectPointerDown(centre);
    scene.world.Step();
    // A move of 30 is past the drag threshold. The button's Up is logged between BeginDrag and the
    // first Drag, before the pointer is really lifted.
    Input::InjectPointerMove({centre.x + 30.0f, centre.y});
    scene.world.Step();
    // Coming back to the centre puts the release on the pressed button, so only the drag can be
    // what prevents the click. No second Up follows either.
    Input::InjectPointerMove(centre);
    Input::InjectPointerUp(centre);
    scene.world.Step();
    // The button lost its press when the strip began to drag: no click, though released on it.
    EXPECT_EQ(events, (Events{"Button.Enter", "Button.Down",
                              "Strip.BeginDrag@" + std::to_string(static_cast<int>(centre.x + 30.0f)),
                              "Button.Up", "Strip.Drag@" + std::to_string(static_cast<int>(centre.x + 30.0f)),
                              "Strip.Drag@" + std::to_string(static_cast<int>(centre.x)),
                              "Strip.EndDrag@" + std::to_string(static_cast<int>(centre.x)), "Button.Exit"}));
}

TEST_F(EventDelivery, SelectedObjectIsTheLastPressedUiObject) {
    scene.AddImage("First", {-200.0f, 0.0f}, {100.0f, 100.0f})
        ->GetGameObject()
        ->AddComponent<PointerRecorder>();
    auto* second = scene.AddImage("Second", {200.0f, 0.0f}, {100.0f, 100.0f});
    // The box lies below both images, so pressing it hits no UI object.
    scene.AddWorldBox("Door", {0.0f, -5.0f, 0.0f}, {2.0f, 2.0f});
    EXPECT_EQ(engine::EventSystem::CurrentSelectedGameObject(), nullptr);

    scene.Tap(scene.ScreenOf({-200.0f, 0.0f}));
    // Stops the test on null, because the next line calls Name() through the pointer.
    ASSERT_NE(engine::EventSystem::CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(engine::EventSystem::CurrentSelectedGameObject()->Name(), "First");
    scene.Tap(scene.ScreenOf({200.0f, 0.0f}));
    EXPECT_EQ(engine::EventSystem::CurrentSelectedGameObject(), second->GetGameObject())
        << "an image without handlers is selected itself";
    // WorldToScreenPoint goes through the scene's camera, whereas ScreenOf above serves UI
    // positions. The result is narrowed to a Vector2 for the tap.
    scene.Tap(Vector2(scene.camera->WorldToScreenPoint({0.0f, -5.0f, 0.0f})));
    EXPECT_EQ(engine::EventSystem::CurrentSelectedGameObject(), second->GetGameObject())
        << "pressing a world object keeps the UI selection";
}

// A world box with both recorders gets both sets of callbacks. On a press the pointer events come
// first and the mouse callbacks second, each set in its own fixed order.
TEST_F(EventDelivery, WorldCollidersGetMouseCallbacksUnlessUiCoversThem) {
    auto* door = scene.AddWorldBox("Door", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f});
    door->AddComponent<MouseRecorder>();
    door->AddComponent<PointerRecorder>();
    Input::InjectPointerDown(centre);
    scene.world.Step();
    // A held frame without movement still sends MouseDrag, whereas the drag handlers of UI objects
    // stay silent when the pointer is still.
    scene.world.Step();
    Input::InjectPointerUp(centre);
    scene.world.Step();
    EXPECT_EQ(events, (Events{"Door.Enter", "Door.Down", "Door.MouseEnter", "Door.MouseDown",
                              "Door.MouseDrag", "Door.Up", "Door.Click1", "Door.MouseUp",
                              "Door.MouseUpAsButton", "Door.MouseExit", "Door.Exit"}));

    // Released off the door: up, but not as a button.
    events.clear();
    // The point (3, 3) lies outside the 2 by 2 box at the origin, so the release misses the door.
    const Vector2 away = Vector2(scene.camera->WorldToScreenPoint({3.0f, 3.0f, 0.0f}));
    Input::InjectPointerDown(centre);
    scene.world.Step();
    Input::InjectPointerMove(away);
    Input::InjectPointerUp(away);
    scene.world.Step();
    // No MouseDrag appears, as the frame after the press already contains the release. MouseUp
    // still reaches the pressed door, but Click and MouseUpAsButton need the release to be on it.
    EXPECT_EQ(events, (Events{"Door.Enter", "Door.Down", "Door.MouseEnter", "Door.MouseDown", "Door.Exit",
                              "Door.MouseExit", "Door.Up", "Door.MouseUp"}));

    // A mask over the scene takes the tap.
    events.clear();
    // The image has no handler of its own and still keeps the tap from the door behind it.
    scene.AddImage("Mask", {0.0f, 0.0f}, {2000.0f, 3000.0f});
    scene.Tap(centre);
    EXPECT_TRUE(events.empty());
}

}  // namespace event_test
