// The built game plays the achievements script headless: a card earned by winning level 1 shows
// on the achievements panel, and a later run still shows it.
#include <gtest/gtest.h>

#include "game/levels/GameProcess.h"

namespace game_test {
namespace {

TEST(AchievementScript, WinningLevelOneShowsItsCard_AndTheNextRunStillDoes) {
    GameProcess game;
    const GameResult first = game.Run(
        {"--play-script", (testing_support::AssetsDir() / "Solutions/Achievements.card.json").string()});
    ASSERT_EQ(first.exitCode, 0) << first.output;

    const GameResult second = game.RunScript(R"({"steps": [
        {"wait": 0.5}, {"tap": "Start_Bt"}, {"wait": 1.0}, {"tap": "Archieve_Btn"}, {"wait": 1.5},
        {"expect": {"object": "Card_1/UnLock", "active": true}},
        {"expect": {"object": "Card_2/UnLock", "active": false}}]})");
    EXPECT_EQ(second.exitCode, 0) << second.output;
}

}  // namespace
}  // namespace game_test
