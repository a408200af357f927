/*
 * Picks items from the bar and follows the scene object that stands for the picked item: its
 * picture, its highlight tweens, its scale and its return to rest. Picking goes through the real
 * slot click, after which the tests call the manager's show, hide, scale and restore methods
 * directly. The manager, the picked object and the slot's view share the state, so the checks
 * often look at more than one of them.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/items/ItemsFixture.h"
#include "items/InventoryManager.h"
#include "items/ItemInventoryTab.h"
#include "items/UIItem.h"
#include "tween/Tween.h"

namespace game_test {
namespace {

class PickedItem : public ::testing::Test, public ItemsFixture {
  protected:
    engine::GameObject& Highlight() const { return *Picked().Children()[0]; }
    float HighlightScale() const { return Highlight().GetTransform()->LocalScale().x; }
    // Stores the item, then clicks the slot that holds its id, wherever the bar has put it. The
    // assertions end this helper only, so a failed pick shows up in the test as a failure followed
    // by further checks.
    void Pick(int id) {
        ASSERT_TRUE(Bar().StoreItem(id));
        ASSERT_NE(Bar().FindSameIdSlot(*Manager().GetItemById(id)), nullptr);
        Bar().FindSameIdSlot(*Manager().GetItemById(id))->OnClickDown();
    }
};

TEST_F(PickedItem, PickingSetsThePictureOnTheObjectAndItsHighlight) {
    Pick(2);
    const auto* sprite = Picked().GetComponent<engine::SpriteRenderer>()->sprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "edge");
    EXPECT_EQ(Highlight().GetComponent<engine::SpriteRenderer>()->sprite, sprite);
}

TEST_F(PickedItem, TheHighlightIsPausedAndResumedNeverStartedAgain) {
    Pick(1);
    Manager().ShowPickItemInfo();
    EXPECT_FALSE(Manager().FirstPlayAni);
    EXPECT_FLOAT_EQ(HighlightScale(), 1.05f);
    game.world.StepSeconds(0.2f);
    const float turned = Picked().GetTransform()->EulerAngles().z;
    EXPECT_NE(turned, 0.0f);
    // Two tweens belong to the picked object; the same count after the second show proves that
    // they were resumed, not added to.
    EXPECT_EQ(tween::Count(&Picked(), true), 2);

    Manager().HidePickItemInfo2();
    EXPECT_FLOAT_EQ(HighlightScale(), 1.0f);
    // The identity rotation, with w first. Pausing alone would leave the object at the angle it
    // had reached, so hiding has to reset it.
    EXPECT_EQ(Picked().GetTransform()->Rotation(), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(Highlight().GetComponent<engine::SpriteRenderer>()->materialColor, Manager().OrihHight);
    EXPECT_TRUE(Manager().IsPickedItem()) << "stopping the highlight leaves the item picked";
    game.world.StepSeconds(0.2f);
    EXPECT_EQ(Picked().GetTransform()->EulerAngles().z, 0.0f) << "paused tweens do not run";

    Manager().ShowPickItemInfo();
    EXPECT_EQ(tween::Count(&Picked(), true), 2) << "the same two tweens, no new ones";
    EXPECT_FLOAT_EQ(HighlightScale(), 1.05f);
    game.world.Step();
    EXPECT_NE(Picked().GetTransform()->EulerAngles().z, 0.0f);
}

TEST_F(PickedItem, PuttingBackRestoresRestPositionRotationAndScaleWhateverWasDone) {
    const engine::Vector3 rest = Picked().GetTransform()->Position();
    Pick(1);
    Manager().ShowPickItemInfo();
    game.world.StepSeconds(0.3f);
    // A scale that the highlight never sets: putting back has to write the rest scale itself, not
    // just undo the highlight.
    Picked().GetTransform()->SetLocalScale({3, 3, 3});
    Manager().HidePickItemInfo();
    EXPECT_FALSE(Manager().IsPickedItem());
    EXPECT_EQ(Picked().GetTransform()->Position(), rest);
    EXPECT_EQ(Picked().GetTransform()->LocalScale(), engine::Vector3(1.0f));
    EXPECT_EQ(Picked().GetTransform()->Rotation(), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(ViewAt(0)->GetGameObject()->ActiveSelf()) << "the slot's view shows again";
    EXPECT_EQ(Manager().LastPickedItem()->ID, 1) << "the last item is remembered";
}

struct ExtentCase {
    int id;
    // Half the picture: 0.2, 0.45 x 0.45, 0.46 x 0.2 world units.
    bool shrinks;
};

// PickedItem is already a gtest Test, so the parameter comes in by WithParamInterface;
// TestWithParam would add a second Test base.
class ExtentRule : public PickedItem, public ::testing::WithParamInterface<ExtentCase> {};

// The manager's own scale is 0.5: a shrunk picked item gets 0.6 of it.
TEST_P(ExtentRule, OnlyAPictureMoreThanNearlyHalfAUnitFromItsCentreShrinks) {
    const ExtentCase& c = GetParam();
    Pick(c.id);
    Manager().SetPickItemScale();
    // 0.5 x 0.6 = 0.3 for a shrunk picture, while one within the limit is left at 1 and not set to
    // 0.5.
    EXPECT_FLOAT_EQ(Picked().GetTransform()->LocalScale().x, c.shrinks ? 0.3f : 1.0f);
    // The bar's view follows the same rule against its own unit scale.
    EXPECT_FLOAT_EQ(ViewAt(0)->GetTransform()->LocalScale().x, c.shrinks ? 0.6f : 1.0f);
    EXPECT_EQ(ViewAt(0)->GetComponent<engine::Image>()->sprite,
              Picked().GetComponent<engine::SpriteRenderer>()->sprite);
}

// Item 3 is 92 pixels wide, so it reaches 0.46 and shrinks, while 0.45 does not. Each axis counts
// for itself: the corner of item 2 is about 0.64 from the centre, farther than item 3's 0.50, and
// yet item 2 keeps its size.
INSTANTIATE_TEST_SUITE_P(Pictures, ExtentRule,
                         ::testing::Values(ExtentCase{1, false}, ExtentCase{2, false}, ExtentCase{3, true}));

TEST_F(PickedItem, RestoringGivesThePickedItemBackToItsSlotUntilTheItemIsForgotten) {
    Pick(1);
    ASSERT_FALSE(ViewAt(0)->GetGameObject()->ActiveSelf());
    Manager().RestoreUsedItem();
    EXPECT_TRUE(ViewAt(0)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Manager().IsPickedItem());

    SlotAt(0).OnClickDown();
    // Drops the remembered slot item while the picked state stays on, so the restore that follows
    // has no view to give back.
    Manager().SetPickUIItemNull();
    Manager().RestoreUsedItem();
    EXPECT_FALSE(ViewAt(0)->GetGameObject()->ActiveSelf()) << "with the item forgotten nothing changes";
    EXPECT_TRUE(Manager().IsPickedItem());
}

}  // namespace
}  // namespace game_test
