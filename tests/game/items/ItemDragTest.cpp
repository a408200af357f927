/*
 * Plays whole item drags through injected pointer input and checks which flowchart blocks start,
 * what stays in the bar and where the picked item ends up. A drop over a trigger box starts the
 * blocks whose handlers name that box and list the item's kind, and the blocks leave marks that
 * are compared in order. Other cases pick an item by pressing its slot and then run one block by
 * name, which tests a command without a drag. Bounded drags move a separate box, and the last
 * cases call a click event and command summaries directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/events/PointerEventData.h"
#include "engine/input/Input.h"
#include "flow/Flowchart.h"
#include "game/GameFacade.h"
#include "game/TestComponents.h"
#include "game/items/ItemsFixture.h"
#include "items/Draggable2DCustom.h"
#include "items/HitSecondTimeEvent.h"
#include "items/InventoryManager.h"
#include "items/ItemInteractionByVyne.h"
#include "items/ItemInventoryTab.h"
#include "items/ItemShowPanel.h"
#include "items/UIItem.h"

namespace game_test {
namespace {

using engine::Vector2;
using engine::Vector3;
using Marks = std::vector<std::string>;

// Targets: two overlapping ones at (2, 2) taking kind wm_d1_gt (items 1 and 5; the first also
// takes the torch, d_sdt), one at (-2, 2)
// taking only wm_d3_lyb (item 2). Each drop block uses the item and records a mark. The picked
// item is drawn 1.2 units above the finger.
constexpr const char* kLevel = R"({"objects": [
  {"name": "DoorA", "id": "a", "transform": {"position": [2, 2, 0]},
   "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}]},
  {"name": "DoorB", "id": "b", "transform": {"position": [2, 2, 0]},
   "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}]},
  {"name": "Chest", "id": "c", "transform": {"position": [-2, 2, 0]},
   "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}]},
  {"name": "Lvl", "components": [{"type": "Flowchart", "blocks": [
    {"name": "OnA", "eventHandler": {"type": "PickItemDrag", "targetObject": {"ref": "a", "component": "BoxCollider2D"},
                                     "itemTypes": ["wm_d5_xy", "wm_d1_gt", "d_sdt"]},
     "commands": [{"type": "MarkCommand", "mark": "a"}]},
    {"name": "OnB", "eventHandler": {"type": "PickItemDrag", "targetObject": {"ref": "b", "component": "BoxCollider2D"},
                                     "itemTypes": ["wm_d1_gt"]},
     "commands": [{"type": "MarkCommand", "mark": "b"}]},
    {"name": "OnChest", "eventHandler": {"type": "PickItemDrag", "targetObject": {"ref": "c", "component": "BoxCollider2D"},
                                         "itemTypes": ["wm_d3_lyb"]},
     "commands": [{"type": "ItemInteractionByVyne", "itemType": "wm_d3_lyb"}, {"type": "MarkCommand", "mark": "chest"}]},
    {"name": "Multi",
     "commands": [{"type": "ItemInteractionByVyne", "itemType": "wm_d3_lyb", "IsMultiple": true, "SpecialIndex": 4},
                  {"type": "MarkCommand", "mark": "chest kind"}, {"type": "Stop"},
                  {"type": "MarkCommand", "mark": "skipped"}, {"type": "MarkCommand", "mark": "at 4"}]},
    {"name": "Single",
     "commands": [{"type": "ItemInteractionByVyne", "itemType": "wm_d3_lyb"}, {"type": "MarkCommand", "mark": "used"}]},
    {"name": "Room", "commands": [{"type": "JudgeSlot"}, {"type": "MarkCommand", "mark": "room"}]},
    {"name": "Return", "commands": [{"type": "SetPickItemPos"}, {"type": "MarkCommand", "mark": "returned"}]},
    {"name": "Look", "commands": [{"type": "ItemShowPanel", "itemType": "wm_d3_lyb"}, {"type": "MarkCommand", "mark": "look"}]}
  ]}]}
]})";

class ItemDrag : public ::testing::Test, public ItemsFixture {
  protected:
    ItemDrag() {
        AddLevel(kLevel);
        // Read before any pick moves the object, so later checks can tell whether it came back.
        rest = Picked().GetTransform()->Position();
    }
    // The marks sit in a static list shared by all commands, so the tests count on it being empty
    // when they begin.
    static Marks& Seen() { return MarkCommand::Marks(); }
    // The picked object's first child is the highlight: its scale is 1.05 over a fitting target
    // and 1 otherwise.
    float HighlightScale() const { return Picked().Children()[0]->GetTransform()->LocalScale().x; }
    // Starts the named block of the level's flowchart and steps one frame, after which the marks
    // can be read.
    void Run(const char* block) {
        engine::GameObject::Find("Lvl")->GetComponent<flow::Flowchart>()->ExecuteBlock(block);
        game.world.Step();
    }
    // Where the finger goes so that the item is over a world point.
    static Vector2 Under(Vector2 world) { return {world.x, world.y - 1.2f}; }
    Vector3 rest{0.0f};
};

TEST_F(ItemDrag, TheItemFollowsAboveTheFingerAndHighlightsOverAFittingTarget) {
    Bar().StoreItem(1);
    // False as the last argument keeps the finger down, so the state is seen in mid-drag. The
    // finger goes to (2, 0.8), which puts the item at (2, 2).
    DragFromSlot(0, Under({2, 2}), false);
    // Within the grab offset of the drag's first pixels.
    const Vector3 at = Picked().GetTransform()->Position();
    EXPECT_NEAR(at.x, 2.0f, 0.15f);
    EXPECT_NEAR(at.y, 2.0f, 0.15f);
    EXPECT_TRUE(Manager().IsPickedItem());
    EXPECT_FLOAT_EQ(HighlightScale(), 1.05f);
    EXPECT_FALSE(ViewAt(0)->GetGameObject()->ActiveSelf());
}

// Both boxes lie at the same place and both handlers list wm_d1_gt, so the first match must not
// swallow the drop. The marks follow the order of the blocks.
TEST_F(ItemDrag, TwoHandlersAcceptingOneDropBothStartTheirBlocks) {
    Bar().StoreItem(1);
    DragFromSlot(0, Under({2, 2}));
    EXPECT_EQ(Seen(), (Marks{"a", "b"}));
}

// The block started by the drop runs ItemInteractionByVyne for wm_d3_lyb, the kind of item 2. That
// takes one off the stack of two and ends the pick before the mark is set.
TEST_F(ItemDrag, ADropOnATargetThatUsesItTakesOneFromTheBar) {
    Bar().StoreItem(2);
    Bar().StoreItem(2);
    DragFromSlot(0, Under({-2, 2}));
    EXPECT_EQ(Seen(), (Marks{"chest"}));
    EXPECT_EQ(ViewAt(0)->Amount, 1);
    EXPECT_EQ(LabelAt(0), "");
    EXPECT_FALSE(Manager().IsPickedItem());
    EXPECT_EQ(Picked().GetTransform()->Position(), rest);
}

// The item is right over the chest's box, but that handler lists only wm_d3_lyb. Being over a box
// is not enough: the kind decides both the highlight and the drop.
TEST_F(ItemDrag, ATargetThatDoesNotListTheKindNeitherHighlightsNorTakesTheDrop) {
    Bar().StoreItem(1);
    DragFromSlot(0, Under({-2, 2}), false);
    EXPECT_FLOAT_EQ(HighlightScale(), 1.0f);
    Release(Under({-2, 2}));
    EXPECT_TRUE(Seen().empty());
    EXPECT_FALSE(Manager().IsPickedItem());
    EXPECT_EQ(Picked().GetTransform()->Position(), rest) << "back at rest at once, no tween";
    EXPECT_TRUE(ViewAt(0)->GetGameObject()->ActiveSelf()) << "the item shows in the bar again";
}

TEST_F(ItemDrag, LeavingAFittingTargetStopsTheHighlightAndADropOutsideIsCancelled) {
    Bar().StoreItem(1);
    DragFromSlot(0, Under({2, 2}), false);
    ASSERT_FLOAT_EQ(HighlightScale(), 1.05f);
    // This brings the item to about (0, 4), clear of the boxes, which reach only half a unit from
    // their centres at height 2.
    engine::Input::InjectPointerMove(ScreenOf(Under({0, 4})));
    game.world.Step(2);
    EXPECT_FLOAT_EQ(HighlightScale(), 1.0f);
    Release(Under({0, 4}));
    EXPECT_TRUE(Seen().empty());
    EXPECT_EQ(Picked().GetTransform()->Position(), rest);
    EXPECT_TRUE(ViewAt(0)->GetGameObject()->ActiveSelf());
}

TEST_F(ItemDrag, ATorchShowsTheSecondChildOnlyWhileDragged) {
    Bar().StoreItem(4);
    // The second child is the torch's light. It is kept by reference, as the same picked object
    // serves each drag.
    engine::GameObject& beam = *Picked().Children()[1];
    DragFromSlot(0, {0, 3}, false);
    EXPECT_TRUE(beam.ActiveSelf());
    Release({0, 3});
    EXPECT_FALSE(beam.ActiveSelf());
    // Another kind never shows it.
    Bar().StoreItem(1);
    DragFromSlot(1, {0, 3}, false);
    EXPECT_FALSE(beam.ActiveSelf());
}

// A taken drop ends differently from a cancelled one, so the light has to go out on that path as
// well. Only the first handler at (2, 2) lists d_sdt, hence the single mark "a".
TEST_F(ItemDrag, ATorchTakenByATargetPutsItsLightOutToo) {
    Bar().StoreItem(4);
    Bar().StoreItem(1);
    engine::GameObject& beam = *Picked().Children()[1];
    DragFromSlot(0, Under({2, 2}), false);
    ASSERT_TRUE(beam.ActiveSelf());
    Release(Under({2, 2}));
    EXPECT_EQ(Seen(), (Marks{"a"}));
    EXPECT_FALSE(beam.ActiveSelf());
    DragFromSlot(1, {0, 3}, false);
    EXPECT_FALSE(beam.ActiveSelf()) << "no light on the next item";
}

// Item 1 is not the wanted kind, so the block jumps to SpecialIndex. Counting commands from 0,
// index 4 is the mark "at 4", which skips "chest kind", the Stop and "skipped". The item is
// neither used nor put back.
TEST_F(ItemDrag, AnotherKindWithIsMultipleJumpsAndStaysPicked) {
    Bar().StoreItem(1);
    SlotAt(0).OnClickDown();
    Run("Multi");
    EXPECT_EQ(Seen(), (Marks{"at 4"}));
    EXPECT_TRUE(Manager().IsPickedItem());
    EXPECT_EQ(ViewAt(0)->Amount, 1);
}

// With the wanted kind the block goes on at index 1, and the Stop at index 2 keeps it from running
// into the commands meant for a mismatch. The only item is used, so its slot is freed.
TEST_F(ItemDrag, TheWantedKindWithIsMultipleIsUsedAndGoesOn) {
    Bar().StoreItem(2);
    SlotAt(0).OnClickDown();
    Run("Multi");
    EXPECT_EQ(Seen(), (Marks{"chest kind"}));
    EXPECT_EQ(ViewAt(0), nullptr);
}

// Without IsMultiple a mismatch has nowhere to jump: the pick is undone, the amount stays at 1 and
// the mark after the command is not reached.
TEST_F(ItemDrag, AnotherKindWithoutIsMultipleGoesBackToTheBarAndStopsTheBlock) {
    Bar().StoreItem(1);
    SlotAt(0).OnClickDown();
    Run("Single");
    EXPECT_TRUE(Seen().empty());
    EXPECT_FALSE(Manager().IsPickedItem());
    EXPECT_TRUE(ViewAt(0)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(ViewAt(0)->Amount, 1);
}

// Having the right item in the bar does not count; it must be in the hand.
TEST_F(ItemDrag, NothingPickedStopsTheBlock) {
    Bar().StoreItem(2);
    Run("Single");
    EXPECT_TRUE(Seen().empty());
    EXPECT_EQ(ViewAt(0)->Amount, 1);
}

// With two of three slots taken the block goes on and marks "room". With all three taken it stops
// at JudgeSlot, so the list still holds that single mark. The command names no item, so a possible
// stack plays no part.
TEST_F(ItemDrag, JudgeSlotStopsOnAFullBarEvenWhenTheItemWouldStack) {
    Bar().StoreItem(1);
    Bar().StoreItem(2);
    Run("Room");
    EXPECT_EQ(Seen(), (Marks{"room"}));
    Bar().StoreItem(4);
    Run("Room");
    EXPECT_EQ(Seen(), (Marks{"room"}));
}

TEST_F(ItemDrag, SetPickItemPosPutsThePickedItemBackThroughItsSlot) {
    Bar().StoreItem(1);
    SlotAt(0).OnClickDown();
    Run("Return");
    EXPECT_EQ(Seen(), (Marks{"returned"}));
    EXPECT_FALSE(Manager().IsPickedItem());
    EXPECT_TRUE(ViewAt(0)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Picked().GetTransform()->Position(), rest);
}

TEST_F(ItemDrag, ItemShowPanelTakesTheItemOutOfTheHandWithoutUsingIt) {
    Bar().StoreItem(2);
    Run("Look");
    EXPECT_TRUE(Seen().empty()) << "nothing picked";
    // With the wanted kind in hand the block goes on. The pick ends and the picked object is
    // switched off, but the amount stays at 1, unlike with ItemInteractionByVyne.
    SlotAt(0).OnClickDown();
    Run("Look");
    EXPECT_EQ(Seen(), (Marks{"look"}));
    EXPECT_FALSE(Manager().IsPickedItem());
    EXPECT_FALSE(Picked().ActiveSelf());
    EXPECT_EQ(ViewAt(0)->Amount, 1);
    // The next pick shows the object again.
    SlotAt(0).OnClickDown();
    SlotAt(0).CloseUsedItem();
    EXPECT_TRUE(Picked().ActiveSelf());
}

// The masks come up while the finger is still down. IsEndDrag then marks the drag as over for the
// slot, so further moves must not carry the item along. Hiding the masks clears the flag again.
TEST_F(ItemDrag, UnderTheInputMasksADragFromTheSlotKeepsTheItemAtRest) {
    Bar().StoreItem(1);
    DragFromSlot(0, {0, 2}, false);
    game.Facade().ShowZzScence();
    EXPECT_TRUE(SlotAt(0).IsEndDrag);
    engine::Input::InjectPointerMove(ScreenOf({1, 2}));
    game.world.Step(2);
    EXPECT_EQ(Picked().GetTransform()->Position(), rest);
    game.Facade().HideZzScence();
    EXPECT_FALSE(SlotAt(0).IsEndDrag);
}

// A box that may move only inside x in [-2, 2], y in [-1, 1].
class BoundedDrag : public ItemDrag {
  protected:
    // The base constructor has already loaded its own level, and the slider is added to it. With
    // returnOnCancelled off the box stays where it is let go, which DragTo relies on when it reads
    // the position after the release.
    BoundedDrag() {
        AddLevel(R"({"objects": [{"name": "Slider", "transform": {"position": [0, 0, 0]},
          "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [0.5, 0.5]},
                         {"type": "Draggable2DCustom", "returnOnCancelled": false, "NeedLimit": true,
                          "X_Min": -2, "X_Max": 2, "Y_Min": -1, "Y_Max": 1}]}]})");
        slider = engine::GameObject::Find("Slider");
        custom = slider->GetComponent<game::Draggable2DCustom>();
    }
    // Presses at the origin, moves to the target in four equal parts with a frame for each, lets
    // go and returns where the box came to rest. For x = 5 the finger passes 1.25, 2.5, 3.75 and
    // 5. The box must still be at the origin when this starts, or the press would miss it.
    Vector3 DragTo(Vector2 world) {
        engine::Input::InjectPointerDown(ScreenOf({0, 0}));
        game.world.Step();
        for (int i = 1; i <= 4; ++i) {
            engine::Input::InjectPointerMove(ScreenOf(world * (static_cast<float>(i) / 4.0f)));
            game.world.Step();
        }
        engine::Input::InjectPointerUp(ScreenOf(world));
        game.world.Step();
        return slider->GetTransform()->Position();
    }
    engine::GameObject* slider = nullptr;
    game::Draggable2DCustom* custom = nullptr;
};

// The finger ends at x = 5, past the bound of 2, while y = 0.5 is inside its range and passes
// unchanged. Each axis is limited by itself.
TEST_F(BoundedDrag, StopsAtTheBound) {
    const Vector3 at = DragTo({5, 0.5f});
    EXPECT_FLOAT_EQ(at.x, 2.0f);
    EXPECT_NEAR(at.y, 0.5f, 1e-4f);
}

// The locked x keeps its starting value of 0 rather than going to a bound, and y = 3 is cut to 1.
TEST_F(BoundedDrag, WithLockXItMovesOnlyInYAndIsClampedThere) {
    custom->LockX = true;
    const Vector3 at = DragTo({5, 3});
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.y, 1.0f);
}

// With the minimum at 3 and the maximum at 1, x = -4 is first raised to 3 and then lowered to 1.
// Limiting in the other order would give 3, and std::clamp does not allow crossed bounds.
TEST_F(BoundedDrag, CrossedBoundsLetTheMaximumWin) {
    custom->X_Min = 3.0f;
    custom->X_Max = 1.0f;
    EXPECT_FLOAT_EQ(DragTo({-4, 0}).x, 1.0f);
}

TEST_F(BoundedDrag, WithoutTheLimitItGoesWhereTheFingerGoes) {
    custom->NeedLimit = false;
    EXPECT_NEAR(DragTo({5, 3}).x, 5.0f, 1e-4f);
}

// Click counts 1, 2 and 3 are handed in directly, without real input. Only a count of exactly 2
// fires, so a third quick click does not raise the event again.
TEST(DoubleTap, FiresOnTheSecondClickOnly) {
    GameTestWorld world;
    engine::GameObject* button = engine::GameObject::Create("Card");
    auto* event = button->AddComponent<game::HitSecondTimeEvent>();
    int fired = 0;
    event->OnHitSecondTime.AddListener([&fired](const engine::Arg&) { ++fired; });
    engine::PointerEventData click;
    for (int count : {1, 2, 3}) {
        click.clickCount = count;
        event->OnPointerClick(click);
    }
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

// The summary names only the kind while IsMultiple is off and adds the jump index once it is on.
TEST(ItemCommandSummaries, NameTheKindAndWhereAMismatchJumps) {
    GameTestWorld world;
    engine::GameObject* holder = engine::GameObject::Create("Commands");
    auto* use = holder->AddComponent<game::ItemInteractionByVyne>();
    use->itemType = game::ItemType::wm_d10_px;
    EXPECT_EQ(use->GetSummary(), "交互类型为：wm_d10_px");
    use->IsMultiple = true;
    use->SpecialIndex = 4;
    EXPECT_EQ(use->GetSummary(), "交互类型为：wm_d10_px不满足则跳到: 4");
    // IsMultiple is still on here. An index of -1 means that no jump target is set, and the notice
    // replaces the whole summary, kind included.
    use->SpecialIndex = -1;
    EXPECT_EQ(use->GetSummary(), "SpecialIndex is null ");
    EXPECT_EQ(use->GetButtonColor(), (flow::Color32{255, 0, 255, 255}));
    auto* show = holder->AddComponent<game::ItemShowPanel>();
    show->itemType = game::ItemType::d_sdt;
    EXPECT_EQ(show->GetSummary(), "交互类型为：d_sdt");
    EXPECT_EQ(show->GetButtonColor(), (flow::Color32{235, 191, 217, 255}));
}

}  // namespace
}  // namespace game_test
