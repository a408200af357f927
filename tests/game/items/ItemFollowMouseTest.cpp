/*
 * Drives a card through its pointer handlers, which the tests call directly, while the injected
 * mouse supplies only the position the card reads. The fixture first builds a level with one card
 * whose component refers to a flowchart. The tests then compare either the card's world position
 * or the flowchart's boolean after a sequence of handler calls.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/events/PointerEventData.h"
#include "engine/input/Input.h"
#include "flow/Flowchart.h"
#include "game/items/ItemsFixture.h"
#include "items/ItemFollowMouse.h"

namespace game_test {
namespace {

// A card the finger moves by pointer triggers; letting go over the trigger area tells the
// flowchart.
class FollowMouse : public ::testing::Test, public ItemsFixture {
  protected:
    FollowMouse() {
        AddLevel(R"({"objects": [
          {"name": "Lvl", "id": "lvl", "components": [{"type": "Flowchart",
            "variables": [{"type": "Boolean", "key": "IsCanTri", "value": false}]}]},
          {"name": "Card", "transform": {"position": [1, 1, 0]},
           "components": [{"type": "ItemFollowMouse", "Flowchart": {"ref": "lvl", "component": "Flowchart"}}]}]})");
        card = engine::GameObject::Find("Card")->GetComponent<game::ItemFollowMouse>();
    }
    void PointerAt(engine::Vector2 world) {
        // A hovering mouse: a finger's position counts only while it touches.
        engine::Input::InjectPointerMove(ScreenOf(world), engine::PointerEventData::kMouseId);
        game.world.Step();
    }
    bool CanTri() const {
        return engine::GameObject::Find("Lvl")->GetComponent<flow::Flowchart>()->GetBooleanVariable(
            "IsCanTri");
    }
    game::ItemFollowMouse* card = nullptr;
};

TEST_F(FollowMouse, TheCardMovesAsFarAsTheFingerInTheWorld) {
    PointerAt({0, 0});
    card->PointerDown();
    PointerAt({2, -1});
    // The pointer went from (0, 0) to (2, -1), so the card goes from (1, 1) to (3, 0) and keeps
    // its distance to the finger.
    card->MoveItem();
    const engine::Vector3 at = card->GetTransform()->Position();
    EXPECT_NEAR(at.x, 3.0f, 1e-3f);
    EXPECT_NEAR(at.y, 0.0f, 1e-3f);
    PointerAt({2.5f, -1});
    // The whole travel is now 2.5, so x is 1 + 2.5 = 3.5; adding it to the already moved card
    // would give 5.5.
    card->MoveItem();
    EXPECT_NEAR(card->GetTransform()->Position().x, 3.5f, 1e-3f);
}

TEST_F(FollowMouse, OnlyLettingGoOverTheTriggerAreaTellsTheFlowchart) {
    card->PointerUp();
    EXPECT_FALSE(CanTri());
    card->TriPointerEnter();
    card->TriPointerExit();
    card->PointerUp();
    EXPECT_FALSE(CanTri());
    card->TriPointerEnter();
    card->PointerUp();
    EXPECT_TRUE(CanTri());
}

}  // namespace
}  // namespace game_test
