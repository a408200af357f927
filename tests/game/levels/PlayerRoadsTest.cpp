// Roads a player may take off the solution path, played by the built game from a fresh run:
// the scripts in tests/game/roads/, one per road.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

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

INSTANTIATE_TEST_SUITE_P(Roads, PlayerRoad,
                         ::testing::Values("Level1.home-before-the-result.json",
                                           "Level1.home-during-the-result.json",
                                           "Update.new-level-for-an-old-save.json"),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace game_test
