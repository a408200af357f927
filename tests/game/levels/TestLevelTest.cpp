// --test-level: the facade's test mode with a shipped level placed by hand, laid out from its
// catalogue entry, playable to its settlement without the home screen.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "game/levels/GameProcess.h"

namespace game_test {
namespace {

// An unreadable file becomes an empty array, so the bounds-checked at() in the test below throws
// and the test fails instead of passing on no data.
nlohmann::json ShippedCatalogue() {
    return nlohmann::json::parse(
        engine::Files::ReadText(testing_support::AssetsDir() / "Jsons/Level.json").value_or("[]"));
}

// The parameter is a zero-based position in the catalogue array, not the number in the level's
// name.
class TestLevel : public ::testing::TestWithParam<int> {};

TEST_P(TestLevel, StartsInTheLevelLaidOutFromItsEntry) {
    const nlohmann::json entry = ShippedCatalogue().at(GetParam());
    const std::string name = entry["Name"];
    // The script is built from the entry itself, so the expected screen type and start screen
    // follow the catalogue when it is edited. The entry's name serves as the object to find, the
    // flowchart to query and the value of --test-level, so the three must stay the same.
    const std::string script =
        nlohmann::json{{"steps",
                        {{{"wait", 0.2}},
                         {{"expect", {{"variable", "IsTest"}, {"equals", true}}}},
                         {{"expect", {{"panelOnTop", "ItemInventoryTab_Panel"}}}},
                         {{"expect", {{"object", name}, {"active", true}}}},
                         {{"expect", {{"variable", "CurrScreenType"}, {"equals", entry["SizeType"]}}}},
                         {{"expect", {{"variable", "CurrScreen"}, {"equals", entry["InitScreen"]}}}},
                         {{"expect", {{"flowchart", name}, {"variable", "Ended"}, {"equals", false}}}}}}}
            .dump();
    GameProcess game;
    const GameResult result = game.RunScript(script, {"--test-level", name});
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, TestLevel, ::testing::Values(0, 1, 2));

// The red button ends level 3 in a loss: the settlement panel comes up, the next-stage button
// stays hidden and the saved pass flag remains false. The 3 seconds of waiting must cover the
// whole ending.
TEST(TestLevelMode, PlaysTheLevelToItsSettlement) {
    GameProcess game;
    const GameResult result = game.RunScript(R"({"steps": [
        {"wait": 0.2},
        {"tap": "Level3/RedButton"}, {"wait": 3.0},
        {"expect": {"panelOnTop": "JieSuan_Panel"}},
        {"expect": {"object": "NextStage_Bt", "active": false}},
        {"expect": {"file": "Level.json", "path": "/2/Pass", "equals": false}}]})",
                                             {"--test-level", "Level3"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

// One name is simply unknown, while the other two contain slashes that would lead to another
// folder if they were used as paths. Each must end with exit code 1 and the scene error.
TEST(TestLevelMode, RefusesWhatIsNoShippedLevel) {
    for (const char* name : {"NoSuchLevel", "../Scenes/Main", "Levels/Level1"}) {
        GameProcess game;
        const GameResult result = game.Run({"--frames", "2", "--test-level", name});
        EXPECT_EQ(result.exitCode, 1) << name << "\n" << result.output;
        EXPECT_NE(result.output.find("the first scene could not be loaded"), std::string::npos)
            << result.output;
    }
}

}  // namespace
}  // namespace game_test
