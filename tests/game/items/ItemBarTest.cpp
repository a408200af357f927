/*
 * Drives the item bar inside a running game world and checks what its slots hold after storing,
 * using, picking and emptying. Items go in by id through the bar or the facade, and the outcome is
 * read back from the slot views, their count labels, the log and the played sounds. The bar has
 * three slots, so three different ids fill it. A used-up view stops counting at once but leaves
 * the slot's children only after the world steps, so the order of checks and steps matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/GameFacade.h"
#include "game/items/ItemsFixture.h"
#include "items/InventoryManager.h"
#include "items/ItemInventoryTab.h"
#include "items/ItemInventoryTab_Panel.h"
#include "items/UIItem.h"

namespace game_test {
namespace {

class ItemBar : public ::testing::Test, public ItemsFixture {
  protected:
    bool Store(int id) { return Bar().StoreItem(id); }
    engine::LogCapture& Log() { return game.world.Log(); }
};

TEST_F(ItemBar, TheCatalogueIsReadAtStartAndLooksUpTheFirstEntryOfAnId) {
    EXPECT_EQ(Manager().itemList.size(), 6u);
    // The assertion ends the test on a missing entry, because the next line dereferences the
    // result.
    ASSERT_TRUE(Manager().GetItemById(1));
    EXPECT_EQ(Manager().GetItemById(1)->ItemType, game::ItemType::wm_d1_gt);
    EXPECT_FALSE(Manager().GetItemById(99));
}

TEST_F(ItemBar, StoringOneIdThreeTimesStacksInOneSlotWithItsCount) {
    ASSERT_TRUE(Store(1));
    EXPECT_EQ(LabelAt(0), "") << "a single item shows no count";
    ASSERT_TRUE(Store(1));
    ASSERT_TRUE(Store(1));
    ASSERT_NE(ViewAt(0), nullptr);
    EXPECT_EQ(ViewAt(0)->Amount, 3);
    EXPECT_EQ(LabelAt(0), "3");
    EXPECT_TRUE(ViewAt(0)->IsItemMulti());
    EXPECT_EQ(ViewAt(1), nullptr);
}

// Ids 1, 2 and 4 take slots 0 to 2. Id 5 then finds no empty slot and is refused, while id 2 needs
// none: it joins its stack in slot 1, whose amount goes from 1 to 2.
TEST_F(ItemBar, AFullBarRefusesANewIdButStillStacksAKnownOne) {
    ASSERT_TRUE(Store(1));
    ASSERT_TRUE(Store(2));
    ASSERT_TRUE(Store(4));
    EXPECT_FALSE(Store(5));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "已经没有空槽了"));
    EXPECT_TRUE(Store(2));
    EXPECT_EQ(ViewAt(1)->Amount, 2);
}

TEST_F(ItemBar, AnUnknownIdStoresNothing) {
    EXPECT_FALSE(Store(99));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "要存储的物品ID不存在"));
    EXPECT_EQ(ViewAt(0), nullptr);
}

// The facade takes the id as text, so "4" has to arrive on the stored item as the whole number 4.
TEST_F(ItemBar, TheFacadeStoresWithThePickUpSound) {
    game.Facade().StoreItem("4");
    game.world.Step();
    ASSERT_NE(ViewAt(0), nullptr);
    EXPECT_EQ(ViewAt(0)->Item->ID, 4);
    ASSERT_FALSE(game.Sounds().empty());
    EXPECT_EQ(game.Sounds().back(), "Get");
}

TEST_F(ItemBar, UsingOneFromAStackOfTwoLeavesOneWithAnEmptyLabelThenFreesTheSlot) {
    Store(2);
    Store(2);
    // One pointer serves both removals, since the first only lowers the amount. After the second
    // the view is being destroyed and must not be read again.
    game::UIItem* view = ViewAt(0);
    Bar().RemoveItem(view);
    EXPECT_EQ(view->Amount, 1);
    EXPECT_EQ(LabelAt(0), "");
    Bar().RemoveItem(view);
    EXPECT_EQ(ViewAt(0), nullptr) << "a view being destroyed no longer counts";
    game.world.Step();
    EXPECT_TRUE(SlotAt(0).GetGameObject()->Children().empty());
    // The freed slot takes the next item at once.
    EXPECT_TRUE(Store(1));
    EXPECT_EQ(ViewAt(0)->Item->ID, 1);
}

TEST_F(ItemBar, RemoveItemByIdUsesOneOfThatId) {
    Store(1);
    Store(2);
    Store(2);
    Bar().RemoveItemById("2");
    EXPECT_EQ(ViewAt(1)->Amount, 1);
    // Text that is no number changes nothing, so the amount stays at 1.
    Bar().RemoveItemById("not a number");
    EXPECT_EQ(ViewAt(1)->Amount, 1);
    Bar().RemoveItemById("1");
    EXPECT_EQ(ViewAt(0), nullptr);
}

TEST_F(ItemBar, PressingASlotPicksItsItemAndHidesASingleView) {
    Store(1);
    Store(2);
    Store(2);
    SlotAt(0).OnClickDown();
    EXPECT_TRUE(Manager().IsPickedItem());
    EXPECT_EQ(Manager().LastPickedItem()->ID, 1);
    EXPECT_FALSE(ViewAt(0)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Picked().GetTransform()->Position(), ViewAt(0)->GetTransform()->Position());
    // Pressing it again changes nothing.
    SlotAt(0).OnClickDown();
    EXPECT_FALSE(ViewAt(0)->GetGameObject()->ActiveSelf());
    // A second slot: the first view shows again; a stack of two stays visible with its count.
    SlotAt(1).OnClickDown();
    EXPECT_TRUE(ViewAt(0)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Manager().LastPickedItem()->ID, 2);
    EXPECT_TRUE(ViewAt(1)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(LabelAt(1), "2");
    // Picking takes nothing off a stack: amount and label stay at 2 until the item is used.
    EXPECT_EQ(Bar().CurrSlotUiItem.Get(), ViewAt(1));
}

TEST_F(ItemBar, EmptyingTheBarClearsEverySlotAndPutsThePickedItemToRest) {
    const engine::Vector3 rest = Manager().OriPickItemPos;
    Store(1);
    Store(2);
    SlotAt(1).OnClickDown();
    // This switches off touches on the slots other than slot 1. Emptying the bar has to switch
    // them on again, or slot 0 would stay dead to presses.
    Bar().HideOtherSlot(&SlotAt(1));
    EXPECT_FALSE(SlotAt(0).GetComponent<engine::Image>()->raycastTarget);
    Bar().RemoveAllItem();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ViewAt(i), nullptr) << i;
        EXPECT_TRUE(SlotAt(i).GetComponent<engine::Image>()->raycastTarget) << i;
    }
    EXPECT_FALSE(Manager().IsPickedItem());
    EXPECT_EQ(Picked().GetTransform()->Position(), rest);
    EXPECT_TRUE(Picked().ActiveSelf());
}

TEST_F(ItemBar, OnlyTheExactTextTrueLetsTheBarReceiveTouches) {
    auto* panel = Bar().GetComponent<game::ItemInventoryTab_Panel>();
    auto* group = Bar().GetComponent<engine::CanvasGroup>();
    panel->EnablePanelRaycasts("true");
    EXPECT_TRUE(group->blocksRaycasts);
    panel->EnablePanelRaycasts("True");
    EXPECT_FALSE(group->blocksRaycasts);
    // Set back to "true" first, so that the false below comes from "1" and is not left over from
    // "True".
    panel->EnablePanelRaycasts("true");
    panel->EnablePanelRaycasts("1");
    EXPECT_FALSE(group->blocksRaycasts);
}

}  // namespace
}  // namespace game_test
