// The achievement system and panel in the shipped main scene: the card file, unlocking by id,
// the views paired with the cards, the entrance animation that starts the bobbing, and the
// reset on closing. A card earned by winning a level is played in AchievementScriptTest.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/GameFacade.h"
#include "game/LevelSystem.h"
#include "game/hints/CatalogueAssets.h"
#include "game/screens/ScreensFixture.h"
#include "hints/AchievementSystem.h"
#include "hints/Achievement_Panel.h"
#include "hints/CardEvent.h"
#include "tween/Tween.h"
#include "ui/UIManager.h"

namespace {

using nlohmann::json;

// The UTF-8 byte order mark, three bytes that stand before the JSON in the working copy. The
// shipped catalogue is compared without it.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The tests call Start themselves, because a replaced catalogue or a preset working copy has to be
// in place before the game reads it.
class Achievements : public ::testing::Test {
  protected:
    // These lookups go through the running game, so they are used after Start.
    game::AchievementSystem& System() const { return *fixture.Facade().GetAchievementSystem(); }
    game::Achievement_Panel& Panel() const {
        return *dynamic_cast<game::Achievement_Panel*>(fixture.Facade().AchievementPanel());
    }
    const std::vector<engine::Ref<game::CardEvent>>& Views() const {
        return fixture.Facade().GetCardEvents();
    }
    // Both pictures are checked in both helpers, so a view that shows both or neither counts as
    // neither earned nor locked.
    static bool ShowsCard(game::CardEvent& view) {
        return !view.Lock_Img()->GetGameObject()->ActiveSelf() &&
               view.UnLock_Img()->GetGameObject()->ActiveSelf();
    }
    static bool ShowsLock(game::CardEvent& view) {
        return view.Lock_Img()->GetGameObject()->ActiveSelf() &&
               !view.UnLock_Img()->GetGameObject()->ActiveSelf();
    }
    json Saved() const {
        const std::string raw = game_test::ReadRaw(fixture.world.DataDir() / "Card.json");
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. With a
        // wrong mark the parse still runs, and an exception from it also fails the test.
        EXPECT_EQ(raw.substr(0, 3), kBom);
        return json::parse(raw.substr(3));
    }
    // Writes a working copy as an earlier run would have left it; call it before Start.
    void Preset(const json& cards) {
        game_test::WriteRaw(fixture.world.DataDir() / "Card.json", std::string(kBom) + cards.dump());
    }
    // One card per shipped level.
    std::size_t ShippedCards() const { return fixture.Facade().GetLevelSystem()->Levels.size(); }
    // The achievement button is on the level select, so the first tap has to open that screen.
    void OpenFromLevelSelect() {
        fixture.Tap("Start_Bt");
        fixture.Tap("Archieve_Btn");
    }

    // Declared before the fixture, so the shipped catalogues are back in the shared copy before
    // the fixture is built on it.
    hints_test::ShippedCatalogues shipped_;
    screens_test::ScreensFixture fixture{hints_test::ShippedCatalogues::Root(), "English"};
};

TEST_F(Achievements, FirstStart_CopiesTheCatalogue_AndPairsOneViewWithEachCardInOrder) {
    fixture.Start();
    const std::string shipped = game_test::ReadRaw(testing_support::AssetsDir() / "Jsons/Card.json");
    // The working copy is the shipped text byte for byte behind the mark, not a rewritten form of
    // it.
    EXPECT_EQ(game_test::ReadRaw(fixture.world.DataDir() / "Card.json"), std::string(kBom) + shipped);
    ASSERT_EQ(Views().size(), System().Cards().size());
    ASSERT_EQ(System().Cards().size(), ShippedCards());
    for (std::size_t i = 0; i < Views().size(); ++i) {
        game::CardEvent& view = *Views()[i];
        // The view points into the system's own list instead of holding a copy. An unlock is thus
        // seen from both sides, and the list must not reallocate while views exist.
        EXPECT_EQ(view.Card, &System().Cards()[i]);
        EXPECT_TRUE(ShowsLock(view));
        // The earned picture of card i is the one its catalogue entry names.
        EXPECT_EQ(view.UnLock_Img()->sprite->Name(), System().Cards()[i].SpritePath);
    }
    EXPECT_FALSE(fixture.world.Log().Contains(engine::LogLevel::Error, "card"));
}

TEST_F(Achievements, AnUnlockIsSavedAtOnce_AndTheNextRunShowsTheCardFromTheStart) {
    fixture.Start();
    // The facade takes the id as text, the system below as a number. Id 3 is the third card, at
    // index 2.
    fixture.Facade().UpdateCardInfo("3");
    EXPECT_TRUE(ShowsCard(*Views()[2]));
    EXPECT_TRUE(ShowsLock(*Views()[0]));
    const json saved = Saved();
    EXPECT_EQ(saved[2]["UnLock"], true);
    EXPECT_EQ(saved[0]["UnLock"], false);

    // The second fixture has a data directory of its own, so the saved file is carried over by
    // hand before its Start.
    screens_test::ScreensFixture second;
    game_test::WriteRaw(second.world.DataDir() / "Card.json", std::string(kBom) + saved.dump());
    second.Start();
    const auto& views = second.Facade().GetCardEvents();
    ASSERT_EQ(views.size(), ShippedCards());
    EXPECT_TRUE(ShowsCard(*views[2]));
    EXPECT_TRUE(ShowsLock(*views[1]));
}

TEST_F(Achievements, TwoCardsWithOneId_AreUnlockedOneCallAtATime) {
    // Ids 2 and 2 sit at indexes 1 and 2. The first call unlocks index 1 and stops there; the
    // second finds that one unlocked and goes on to index 2.
    hints_test::ShippedCatalogues::Replace("Card", json::array({{{"Id", 1}, {"UnLock", false}},
                                                                {{"Id", 2}, {"UnLock", false}},
                                                                {{"Id", 2}, {"UnLock", false}}}));
    fixture.Start();
    System().UpdateCardInfo(2);
    EXPECT_TRUE(ShowsLock(*Views()[0]));
    EXPECT_TRUE(ShowsCard(*Views()[1]));
    EXPECT_TRUE(ShowsLock(*Views()[2]));
    System().UpdateCardInfo(2);
    EXPECT_TRUE(ShowsCard(*Views()[2]));
    EXPECT_EQ(Saved()[2]["UnLock"], true);
}

TEST_F(Achievements, UnknownOrAlreadyUnlockedId_ChangesNothing_ButStillRewritesTheFile) {
    fixture.Start();
    System().UpdateCardInfo(1);
    const json before = Saved();
    // With the file gone, reading it back below proves that the call wrote it, even though no card
    // has id 99.
    std::filesystem::remove(fixture.world.DataDir() / "Card.json");
    System().UpdateCardInfo(99);
    EXPECT_EQ(Saved(), before);
    std::filesystem::remove(fixture.world.DataDir() / "Card.json");
    // Card 1 was unlocked at the top of the test, so this is the repeated unlock: same content,
    // written again.
    System().UpdateCardInfo(1);
    EXPECT_EQ(Saved(), before);
    EXPECT_TRUE(ShowsCard(*Views()[0]));
}

TEST_F(Achievements, AGameUpdateWithMoreCards_ReachesAnExistingCopy_WhichKeepsItsUnlocks) {
    // The copy knows a single card, already unlocked. The others have to come from the shipped
    // catalogue without locking this one again.
    Preset(
        json::array({{{"Id", 1}, {"Name", "Night Light"}, {"SpritePath", "cj_card_1"}, {"UnLock", true}}}));
    fixture.Start();
    ASSERT_EQ(System().Cards().size(), ShippedCards());
    EXPECT_TRUE(ShowsCard(*Views()[0]));
    EXPECT_TRUE(ShowsLock(*Views()[1]));
    System().UpdateCardInfo(2);
    // After the next unlock the file holds the full list, not just the card that was there before.
    EXPECT_EQ(Saved().size(), ShippedCards());
    EXPECT_EQ(Saved()[0]["UnLock"], true);
}

TEST_F(Achievements, DamagedCardFile_IsMovedAside_AndTheShippedCardsShown) {
    game_test::WriteRaw(fixture.world.DataDir() / "Card.json", "not json");
    fixture.Start();
    EXPECT_TRUE(fixture.world.Log().Contains(engine::LogLevel::Error, "Card.json: not valid JSON"));
    // The damaged text is kept under a new name, so nothing the player had is overwritten.
    EXPECT_EQ(game_test::ReadRaw(fixture.world.DataDir() / "Card.json.bad"), "not json");
    EXPECT_EQ(System().Cards().size(), ShippedCards());
    // The views are paired with the reloaded list as well.
    EXPECT_EQ(Views()[0]->Card, &System().Cards()[0]);
}

TEST_F(Achievements, FirstOpening_PlaysTheEntrance_WhoseEndStartsEveryCardBobbing) {
    fixture.Start();
    EXPECT_FALSE(Panel().GetGameObject()->ActiveSelf());
    // The animator is off until the panel is opened, so the entrance cannot run unseen at the
    // start of the game.
    EXPECT_FALSE(Panel().mAnimator->Enabled());
    OpenFromLevelSelect();
    EXPECT_TRUE(Panel().GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Panel().mAnimator->Enabled());
    // Right after opening no card has a tween; the bobbing waits for the end of the entrance.
    for (const auto& view : Views()) EXPECT_EQ(tween::Count(view->GetGameObject()), 0);

    // One second is enough for the entrance to finish and to start the tweens.
    fixture.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Panel().CcGrid_CanvasGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(Panel().ChangCard_Grid->GetTransform()->LocalScale().x, 1.0f);
    for (const auto& view : Views()) {
        EXPECT_EQ(tween::Count(view->GetGameObject()), 1);
        // The sign is dropped because a card may start upwards or downwards. The time may differ
        // from card to card, within 1.3 to 1.7 s.
        EXPECT_NEAR(std::abs(view->mTweenParams.amount.y), 0.15f, 1e-6f);
        EXPECT_GE(view->mTweenParams.time, 1.3f);
        EXPECT_LE(view->mTweenParams.time, 1.7f);
        EXPECT_EQ(view->mTweenParams.loopType, tween::Loop::PingPong);
    }
    // The cards drift while the panel is open.
    const engine::Vector3 rest = Views()[0]->mOriPos;
    fixture.StepSeconds(0.5f);
    EXPECT_NE(Views()[0]->GetTransform()->LocalPosition().y, rest.y);
}

TEST_F(Achievements, Closing_PutsContainerDecorationsAndCardsBackAtRest_ReturnShowsTheLevelSelect) {
    fixture.Start();
    OpenFromLevelSelect();
    // Long enough for the cards to be bobbing, so that they really have to be put back on closing.
    fixture.StepSeconds(1.5f);
    const engine::Vector3 rest = Views()[1]->mOriPos;
    // Cj_Fh2 is on at this point, which makes its being off after closing the result of the reset.
    ASSERT_TRUE(Panel().Cj_Fh2->ActiveSelf());

    fixture.Tap("Back_Bt");
    EXPECT_EQ(fixture.StackNames(), std::vector<std::string>{"Level_Panel"});
    EXPECT_FALSE(Panel().GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Panel().mAnimator->Enabled());
    EXPECT_FLOAT_EQ(Panel().CcGrid_CanvasGroup->alpha, 0.0f);
    // This is where the entrance begins: scale 0.4 and alpha 0, against the 1 and 1 it ends with.
    EXPECT_EQ(Panel().ChangCard_Grid->GetTransform()->LocalScale(), engine::Vector3(0.4f, 0.4f, 0.0f));
    EXPECT_TRUE(Panel().Cj_Fh1->ActiveSelf());
    EXPECT_EQ(Panel().Cj_Fh1->GetTransform()->LocalEulerAngles().z, 0.0f);
    EXPECT_FALSE(Panel().Cj_Fh2->ActiveSelf());
    // The tweens must be gone as well; one left running would move a card away from its rest
    // position again.
    for (const auto& view : Views()) EXPECT_EQ(tween::Count(view->GetGameObject()), 0);
    EXPECT_EQ(Views()[1]->GetTransform()->LocalPosition(), rest);

    // The next opening plays the entrance again, and the cards keep their bobbing.
    const float time = Views()[1]->mTweenParams.time;
    fixture.Tap("Archieve_Btn");
    fixture.StepSeconds(1.0f);
    // One tween and not two: the one from the first opening was ended on closing.
    EXPECT_EQ(tween::Count(Views()[1]->GetGameObject()), 1);
    EXPECT_FLOAT_EQ(Views()[1]->mTweenParams.time, time);
}

}  // namespace
