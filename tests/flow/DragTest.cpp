/*
 * Checks dragging an object with Draggable2D: how the pointer moves it, when the move is applied,
 * how it returns after a drop, and which handlers start their blocks. Most tests place the mouse
 * with PointAt and call BeginDrag, StepDrag and EndDrag by hand, with trigger callbacks in between
 * to stand for entering and leaving the target. A step only notes that a move is due; the position
 * changes in the late part of the next frame, so a test steps a frame before it reads the new
 * position. The last test goes through injected pointer input instead.
 */
#include "FlowFixture.h"

#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/events/PointerEventData.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "flow/Draggable2D.h"
#include "flow/handlers/DragCancelled.h"
#include "flow/handlers/DragCompleted.h"
#include "flow/handlers/DragEntered.h"
#include "flow/handlers/DragExited.h"
#include "flow/handlers/DragStarted.h"
#include "tween/Tween.h"

namespace flow_test {

// Records the object's position in Update, before the late-frame step of the same frame.
class PositionProbe : public engine::Component {
    TB_COMPONENT(PositionProbe)
  public:
    // Holds the position from the latest Update, so after a frame it can be compared with the
    // position the late step has set since.
    engine::Vector3 seenInUpdate{0.0f};
    void Update() override { seenInUpdate = GetTransform()->Position(); }
};
TB_REGISTER(PositionProbe, engine::Component) {}

namespace {

using engine::Vector2;
using engine::Vector3;
using Labels = std::vector<std::string>;

// A 1080 x 1920 screen over a camera of size 9.6 at the origin: 100 pixels per world unit, the
// world origin at pixel (540, 960).
class Dragging : public FlowTest {
  protected:
    Dragging() {
        // Reset here and again in the destructor, so that no press or drag carries over from one
        // test into the next.
        engine::EventSystem::Reset();
        engine::Platform::SetScreenSize(1080, 1920);
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform()->SetPosition({0, 0, -10});
        // The size is half the height of the view: 2 x 9.6 = 19.2 units over 1920 pixels gives the
        // 100 pixels per unit that ScreenOf uses. Change the screen, the camera and ScreenOf
        // together.
        eye->AddComponent<engine::Camera>()->orthographicSize = 9.6f;

        item = engine::GameObject::Create("Item");
        item->GetTransform()->SetPosition({1, 1, 0});
        item->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
        draggable = item->AddComponent<flow::Draggable2D>();
        // Both returns are off by default here, so a dropped item stays where it is unless a test
        // turns one on.
        draggable->returnOnCancelled = false;
        draggable->returnOnCompleted = false;

        target = engine::GameObject::Create("Target");
        target->GetTransform()->SetPosition({4, 0, 0});
        targetCollider = target->AddComponent<engine::BoxCollider2D>();
        targetCollider->isTrigger = true;
    }
    ~Dragging() override { engine::EventSystem::Reset(); }

    // World point (1.5, 1.2) becomes pixel (690, 1080).
    static Vector2 ScreenOf(Vector2 world) { return {540.0f + world.x * 100.0f, 960.0f + world.y * 100.0f}; }
    // Moves the mouse over a world point and lets a frame take it in.
    void PointAt(Vector2 world) {
        engine::Input::InjectPointerMove(ScreenOf(world), engine::PointerEventData::kMouseId);
        Frames(1);
    }
    Vector3 ItemAt() const { return item->GetTransform()->Position(); }

    // A block on the level flowchart started by a handler of type H for the item.
    template <class H>
    H* HandlerBlock(const std::string& label) {
        flow::Block* block = flowchart->AddBlock(label);
        AddRecord(block, label);
        H* handler = block->SetEventHandler<H>();
        // The handler is switched off while its fields are filled in and on again afterwards, so
        // that it is enabled with the draggable and the target already known.
        handler->SetEnabled(false);
        handler->draggableObject = draggable;
        // The check happens at compile time, so the same helper also takes handler types that have
        // no targetObject member.
        if constexpr (requires { handler->targetObject; }) handler->targetObject = targetCollider;
        handler->SetEnabled(true);
        return handler;
    }

    engine::GameObject* item = nullptr;
    flow::Draggable2D* draggable = nullptr;
    engine::GameObject* target = nullptr;
    engine::BoxCollider2D* targetCollider = nullptr;
    // Member initialisers run after the FlowTest base, so the world exists, but before the
    // constructor body, so the flowchart is made ahead of the camera and the item.
    flow::Flowchart* flowchart = MakeFlowchart("Level");
};

TEST_F(Dragging, StepsAreAppliedInTheLateFrameStepKeepingTheGrabOffset) {
    auto* probe = item->AddComponent<PositionProbe>();
    PointAt({1.5f, 1.2f});
    draggable->BeginDrag();
    EXPECT_EQ(draggable->startingPosition, Vector3(1, 1, 0));
    // The offset is pointer minus object at the moment of the grab: (1.5, 1.2) - (1, 1) = (0.5,
    // 0.2).
    EXPECT_NEAR(draggable->delta.x, 0.5f, 1e-4f);
    EXPECT_NEAR(draggable->delta.y, 0.2f, 1e-4f);

    PointAt({3.0f, 2.0f});
    draggable->StepDrag();
    EXPECT_EQ(ItemAt(), Vector3(1, 1, 0)) << "a drag step never moves the object itself";
    EXPECT_TRUE(draggable->updatePosition);
    Frames(1);
    EXPECT_EQ(probe->seenInUpdate, Vector3(1, 1, 0)) << "not yet during Update";
    // The grabbed spot stays under the pointer: (3.0, 2.0) less the offset (0.5, 0.2) is (2.5,
    // 1.8).
    EXPECT_NEAR(ItemAt().x, 2.5f, 1e-4f);
    EXPECT_NEAR(ItemAt().y, 1.8f, 1e-4f);
    EXPECT_FALSE(draggable->updatePosition);
}

TEST_F(Dragging, LockedAxesAndDepthStay) {
    struct Case {
        bool lockX, lockY;
        Vector3 expected;
    };
    // The pointer goes from (1, 1) to (3, -2) with no grab offset, so a free axis takes the
    // pointer's value and a locked one keeps 1.
    const Case cases[] = {
        {false, false, {3, -2, 2}},
        {true, false, {1, -2, 2}},
        {false, true, {3, 1, 2}},
        {true, true, {1, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lockX ? "LockX " : "") + (c.lockY ? "LockY" : ""));
        // The case before has moved the item, so it goes back to its start before the next grab.
        // Its depth of 2 differs from that of the other objects, which makes a lost z show up.
        item->GetTransform()->SetPosition({1, 1, 2});
        draggable->LockX = c.lockX;
        draggable->LockY = c.lockY;
        PointAt({1, 1});
        draggable->BeginDrag();
        PointAt({3, -2});
        draggable->StepDrag();
        Frames(1);
        EXPECT_NEAR(ItemAt().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(ItemAt().y, c.expected.y, 1e-4f);
        EXPECT_FLOAT_EQ(ItemAt().z, 2.0f) << "the object's depth is kept";
    }
}

TEST_F(Dragging, ACancelledDragReturnsByAnEaseOutExponentialTween) {
    HandlerBlock<flow::DragCancelled>("cancelled");
    draggable->returnOnCancelled = true;
    draggable->returnDuration = 1.0f;
    PointAt({1, 1});
    draggable->BeginDrag();
    PointAt({3, 1});
    draggable->StepDrag();
    Frames(1);
    ASSERT_NEAR(ItemAt().x, 3.0f, 1e-4f);

    draggable->EndDrag();
    EXPECT_EQ(Seen(), Labels{"cancelled"});
    // Ease-out exponential: half the way back after a tenth of the time.
    Frames(6);
    // The curve is 1 - 2^(-10t). Six frames of 1/60 s are t = 0.1 of the one-second return, which
    // gives 0.5, so x has gone from 3 halfway to 1.
    EXPECT_NEAR(ItemAt().x, 2.0f, 1e-3f);
    // Together with the six frames before, these make the full second, after which no tween may be
    // left on the item.
    Frames(54);
    EXPECT_NEAR(ItemAt().x, 1.0f, 1e-4f);
    EXPECT_EQ(tween::Count(item), 0);
}

TEST_F(Dragging, AStepWaitingForTheLateFrameDoesNotUndoTheReturn) {
    draggable->returnOnCancelled = true;
    draggable->returnDuration = 0.0f;
    PointAt({1, 1});
    draggable->BeginDrag();
    PointAt({3, 1});
    draggable->StepDrag();
    // No frame runs between the step and the drop, so the move to x = 3 is still due when the
    // return, with zero duration, puts the item back at 1. Applying that move in the late step
    // would drag it away again.
    draggable->EndDrag();
    Frames(1);
    EXPECT_NEAR(ItemAt().x, 1.0f, 1e-4f);
}

TEST_F(Dragging, ADropOverAnAcceptingTargetCompletes) {
    HandlerBlock<flow::DragStarted>("started");
    HandlerBlock<flow::DragEntered>("entered");
    HandlerBlock<flow::DragExited>("exited");
    HandlerBlock<flow::DragCancelled>("cancelled");
    HandlerBlock<flow::DragCompleted>("completed");
    EXPECT_EQ(draggable->dragCompletedHandlers.size(), 1u) << "the handler registers with its draggable";

    PointAt({1, 1});
    draggable->BeginDrag();
    // Called directly, so the target counts as entered although the item was never moved there and
    // no physics step is needed.
    draggable->OnTriggerEnter2D(*targetCollider);
    draggable->EndDrag();
    EXPECT_EQ(Seen(), (Labels{"started", "entered", "completed"}));

    // The handlers stay in place for a second drag. Leaving the target has to clear the earlier
    // entry, so the same drop now cancels where it completed before.
    Trace().clear();
    draggable->BeginDrag();
    draggable->OnTriggerEnter2D(*targetCollider);
    draggable->OnTriggerExit2D(*targetCollider);
    draggable->EndDrag();
    EXPECT_EQ(Seen(), (Labels{"started", "entered", "exited", "cancelled"}))
        << "left the target before the drop";
}

TEST_F(Dragging, TwoHandlersOverTheSameSpotBothStartTheirBlocks) {
    HandlerBlock<flow::DragCompleted>("first");
    HandlerBlock<flow::DragCompleted>("second");
    draggable->BeginDrag();
    draggable->OnTriggerEnter2D(*targetCollider);
    draggable->EndDrag();
    // The target takes both handlers, and the blocks start in the order in which the handlers were
    // added.
    EXPECT_EQ(Seen(), (Labels{"first", "second"}));
}

TEST_F(Dragging, ACompletedDropCanReturnToo) {
    HandlerBlock<flow::DragCompleted>("completed");
    draggable->returnOnCompleted = true;
    draggable->returnDuration = 0.5f;
    PointAt({1, 1});
    draggable->BeginDrag();
    PointAt({4, 0});
    draggable->StepDrag();
    Frames(1);
    draggable->OnTriggerEnter2D(*targetCollider);
    draggable->EndDrag();
    // Thirty frames of 1/60 s cover the half-second return from (4, 0) to (1, 1).
    Frames(30);
    EXPECT_NEAR(ItemAt().x, 1.0f, 1e-4f);
    EXPECT_NEAR(ItemAt().y, 1.0f, 1e-4f);
}

TEST_F(Dragging, DisabledDraggingStepsAndDropsNothing) {
    HandlerBlock<flow::DragEntered>("entered");
    HandlerBlock<flow::DragCancelled>("cancelled");
    draggable->dragEnabled = false;
    PointAt({1, 1});
    draggable->BeginDrag();
    PointAt({3, 3});
    draggable->StepDrag();
    draggable->OnTriggerEnter2D(*targetCollider);
    draggable->EndDrag();
    Frames(1);
    EXPECT_EQ(ItemAt(), Vector3(1, 1, 0));
    // With dragging off, not even the cancelled block runs: a drag that never began has nothing to
    // cancel.
    EXPECT_TRUE(Seen().empty());
}

// Real pointer input: the mouse callbacks on the collider, or the event system's drag events.
// The event system begins a drag only once the finger has moved past its threshold, so there
// the object keeps the offset the finger had then.
TEST_F(Dragging, PointerInputDrivesTheDragEitherWay) {
    HandlerBlock<flow::DragStarted>("started");
    draggable->returnOnCancelled = true;
    draggable->returnDuration = 0.0f;
    // Both input paths get the same gestures and the same checks, apart from the lag. The item and
    // the trace are put back for each pass.
    for (bool eventSystem : {false, true}) {
        SCOPED_TRACE(eventSystem ? "event system" : "mouse callbacks");
        Trace().clear();
        item->GetTransform()->SetPosition({1, 1, 0});
        draggable->useEventSystem = eventSystem;
        // Past the event system's threshold (10 pixels).
        const float lag = eventSystem ? 0.11f : 0.0f;
        engine::Input::InjectPointerDown(ScreenOf({1, 1}));
        Frames(2);
        // A move of 0.11 units is 11 pixels, just over the threshold. The mouse callbacks have
        // grabbed at the press already, while the event system begins here, so its offset is 0.11
        // and the item lands at 1.89 when the pointer reaches 2.
        engine::Input::InjectPointerMove(ScreenOf({1.11f, 1}));
        Frames(2);
        EXPECT_EQ(Seen(), Labels{"started"});
        engine::Input::InjectPointerMove(ScreenOf({2, 1}));
        Frames(2);
        EXPECT_NEAR(ItemAt().x, 2.0f - lag, 1e-3f) << "the object follows the finger";
        engine::Input::InjectPointerMove(ScreenOf({2.5f, 0}));
        Frames(2);
        EXPECT_NEAR(ItemAt().x, 2.5f - lag, 1e-3f);
        EXPECT_NEAR(ItemAt().y, 0.0f, 1e-3f);
        engine::Input::InjectPointerUp(ScreenOf({2.5f, 0}));
        Frames(2);
        EXPECT_NEAR(ItemAt().x, 1.0f, 1e-3f) << "dropped on nothing, it went back";
        EXPECT_EQ(Seen(), Labels{"started"}) << "one drag, one start";
    }
}

}  // namespace
}  // namespace flow_test
