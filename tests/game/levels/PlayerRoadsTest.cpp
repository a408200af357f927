// Roads a player may take off the solution path, played by the built game from a fresh run:
// the scripts in tests/game/roads/, one per road.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "game/GameTestWorld.h"
#include "game/levels/GameProcess.h"

namespace game_test {
namespace {

class PlayerRoad : public ::testing::TestWithParam<const char*> {};

TEST_P(PlayerRoad, EndsAsTheScriptExpects) {
    const std::filesystem::path script = testing_support::SourceDir() / "tests/game/roads" / GetParam();
    ASSERT_TRUE(std::filesystem::is_regular_file(script)) << script;
    GameProcess game;
    const GameResult result = game.Run({"--play-script", script.string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find(": passed"), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(
    Roads, PlayerRoad,
    ::testing::Values("Level1.home-before-the-result.json", "Level1.home-during-the-result.json",
                      "Level14.bread-while-the-pigeons-are-up.json",
                      "Level14.home-while-the-bar-is-locked.json",
                      "Level15.wrong-code-sets-off-the-alarm.json", "Update.new-level-for-an-old-save.json",
                      "Hint.watched-to-the-end.json", "Hint.closed-early.json", "Hint.no-advert-loaded.json",
                      "Hint.no-permission.json", "Hint.open-shop-then-answer.json", "Hint.test-switch.json",
                      "Hint.from-the-settlement.json", "Back.exit-cancelled.json", "Back.exit-confirmed.json",
                      "Back.adverts-off.json", "Interstitial.after-a-win.json"),
    [](const auto& info) {
        std::string name = info.param;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// A hint unlocked by a watched video is still unlocked in the next run: the bulb's video then
// skips the text hint and shows the answer picture.
TEST(PlayerRoadOverTwoRuns, AWatchedHintStaysUnlocked) {
    GameProcess game;
    const std::filesystem::path roads = testing_support::SourceDir() / "tests/game/roads";
    const GameResult first = game.Run({"--play-script", (roads / "Hint.watched-to-the-end.json").string()});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const GameResult second = game.Run({"--play-script", (roads / "Hint.second-run.json").string()});
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find(": passed"), std::string::npos) << second.output;
}

// The game died while it saved the catalogue: the half-written temporary beside it goes at the
// next start, and the progress saved before it is read.
TEST(PlayerRoadAfterACrash, TheNextStartRemovesTheHalfWrittenSave) {
    GameProcess game;
    const std::filesystem::path temporary = game.DataDir() / ".Level.json.tmp-999999999-4";
    WriteRaw(temporary, "\xEF\xBB\xBF[{\"Id\": 1, \"Na");
    WriteRaw(game.DataDir() / "Level.json", R"([{"Name": "Level1", "Pass": true, "UnLock": true}])");

    const GameResult result = game.RunScript(R"({"steps": [{"wait": 0.2},
        {"expect": {"log": "left by a write that did not finish", "level": "info"}},
        {"expect": {"file": "Level.json", "path": "/0/Pass", "equals": true}}]})");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

}  // namespace
}  // namespace game_test
