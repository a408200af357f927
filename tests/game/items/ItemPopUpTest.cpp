/*
 * Stores items in the bar and checks when the pop-up panel comes up, how it shows the picture and
 * what OK undoes. The tests read the result from the panel stack, the canvas group, the scale of
 * the frame and the presence of the mask object. Since the fixture has already pushed the bar's
 * panel, that one is on top again once the pop-up is closed.
 */
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/items/ItemsFixture.h"
#include "items/GetItem_Panel.h"
#include "items/InventoryManager.h"
#include "items/ItemInventoryTab.h"
#include "items/UIItem.h"
#include "ui/UIManager.h"

namespace game_test {
namespace {

// Item 3 ("wide", 92 x 40 pixels) pops up when it first enters the bar.
class ItemPopUp : public ::testing::Test, public ItemsFixture {
  protected:
    game::GetItem_Panel& PopUp() const { return *game::GetItem_Panel::OfFacade(); }
    engine::Image& Picture() const { return *PopUp().GetItem_Img; }
    // The picture's parent carries the scale-in animation; the picture's own scale is separate and
    // tells whether it is shown enlarged.
    engine::GameObject& Frame() const { return *Picture().GetGameObject()->Parent(); }
    std::string Top() const { return game.StackNames().back(); }
    bool MaskShown() const { return engine::GameObject::Find("ZZ") != nullptr; }
};

TEST_F(ItemPopUp, AFirstItemThatAsksForItPopsUpAtNativeSizeOverAMaskedScene) {
    ASSERT_TRUE(Bar().StoreItem(3));
    EXPECT_EQ(Top(), "GetItem_Panel");
    ASSERT_NE(Picture().sprite, nullptr);
    EXPECT_EQ(Picture().sprite->Name(), "wide");
    EXPECT_EQ(Picture().GetRectTransform()->sizeDelta, engine::Vector2(92, 40));
    EXPECT_EQ(Picture().GetTransform()->LocalScale(), engine::Vector3(1.0f));
    EXPECT_TRUE(MaskShown());
    EXPECT_FLOAT_EQ(PopUp().GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    // The frame scales in from nothing within a tenth of a second.
    EXPECT_EQ(Frame().GetTransform()->LocalScale(), engine::Vector3(0.0f));
    game.world.StepSeconds(0.15f);
    EXPECT_EQ(Frame().GetTransform()->LocalScale(), engine::Vector3(1.0f));
}

TEST_F(ItemPopUp, AStackedSecondOneDoesNotPopUpAgain) {
    Bar().StoreItem(3);
    // The first pop-up has to go before the second store, or it would still be on top whatever
    // that store did.
    PopUp().OnClickOk_Bt();
    ASSERT_NE(Top(), "GetItem_Panel");
    Bar().StoreItem(3);
    EXPECT_NE(Top(), "GetItem_Panel");
    EXPECT_EQ(ViewAt(0)->Amount, 2);
}

TEST_F(ItemPopUp, OkTakesThePopUpAwayAndUnmasksTheScene) {
    Bar().StoreItem(3);
    PopUp().OnClickOk_Bt();
    EXPECT_EQ(Top(), "ItemInventoryTab_Panel");
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(PopUp().GetComponent<engine::CanvasGroup>()->blocksRaycasts);
    EXPECT_FLOAT_EQ(PopUp().GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
    EXPECT_EQ(Frame().GetTransform()->LocalScale(), engine::Vector3(0.0f));
}

TEST_F(ItemPopUp, FilledOutThePictureIsShownLarger) {
    Bar().StoreItem(1);
    PopUp().SetGetItemInfo(ViewAt(0)->GetComponent<engine::Image>()->sprite, true);
    EXPECT_FLOAT_EQ(Picture().GetTransform()->LocalScale().x, 1.66f);
    // The enlargement is in the scale alone: the rectangle keeps its native 40 x 40, which then
    // shows as about 66 x 66.
    EXPECT_EQ(Picture().GetRectTransform()->sizeDelta, engine::Vector2(40, 40));
    PopUp().OnClickOk_Bt();
    // Showing the same sprite again without filling out must set the scale back to 1, so that
    // nothing of the earlier showing sticks.
    PopUp().SetGetItemInfo(Picture().sprite, false);
    EXPECT_FLOAT_EQ(Picture().GetTransform()->LocalScale().x, 1.0f);
}

TEST_F(ItemPopUp, AnItemOfThePickedKindDoesNotPopUp) {
    Bar().StoreItem(1);
    SlotAt(0).OnClickDown();
    // Same kind as the last picked item would not pop up; another kind does.
    auto same =
        std::make_shared<game::ItemBase>(9, "small", "Sprites/Items", game::ItemType::wm_d1_gt, "", true);
    Bar().StoreItem(same);
    EXPECT_NE(Top(), "GetItem_Panel");
    // Apart from the id, this item differs from the one before only in its type, so the type alone
    // decides the different outcome.
    auto other =
        std::make_shared<game::ItemBase>(10, "small", "Sprites/Items", game::ItemType::wm_d8_s, "", true);
    Bar().StoreItem(other);
    EXPECT_EQ(Top(), "GetItem_Panel");
}

}  // namespace
}  // namespace game_test
