// Recording play into solution scripts: a recorded run plays back to the same outcome.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/GameTestWorld.h"
#include "game/levels/GameProcess.h"
#include "support/TestPaths.h"

namespace game_test {
namespace {

using nlohmann::json;

struct Road {
    const char* script;    // under assets/Solutions/
    const char* passFlag;  // JSON pointer into Level.json
    bool passed;
    // Kinds of step the recording must hold, besides taps and waits.
    std::vector<const char*> kinds;
};

// Records a shipped solution script played headless, then plays the recording in a fresh run.
class Recording : public ::testing::TestWithParam<Road> {};

TEST_P(Recording, ReplaysToTheSameOutcome) {
    const Road& road = GetParam();
    GameProcess recorded;
    const std::string file = (recorded.ScriptDir() / "recorded.json").string();
    const std::string script = (testing_support::AssetsDir() / "Solutions" / road.script).string();
    const GameResult first = recorded.Run({"--play-script", script, "--record", file, "--seed", "41"});
    ASSERT_EQ(first.exitCode, 0) << first.output;

    const json recording = json::parse(ReadRaw(file));
    EXPECT_EQ(recording["seed"], 41);
    EXPECT_EQ(recording["settings"]["AcceptUserAgreement"], 1);
    const json& steps = recording["steps"];
    ASSERT_GE(steps.size(), 3u);
    for (const char* kind : road.kinds) {
        bool found = false;
        for (const json& step : steps) found = found || step.contains(kind);
        EXPECT_TRUE(found) << kind << " in " << steps.dump();
    }
    EXPECT_EQ(steps[steps.size() - 2], json::parse(R"({"expect": {"panelOnTop": "JieSuan_Panel"}})"));
    EXPECT_EQ(steps.back()["expect"]["path"], road.passFlag);
    EXPECT_EQ(steps.back()["expect"]["equals"], road.passed);

    GameProcess replayed;
    const GameResult second = replayed.Run({"--play-script", file});
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("passed"), std::string::npos) << second.output;
}

INSTANTIATE_TEST_SUITE_P(ShippedRoads, Recording,
                         ::testing::Values(Road{"Level2.win.json", "/1/Pass", true, {"hold", "drag"}},
                                           Road{"Level2.lose.json", "/1/Pass", false, {}},
                                           Road{"Level3.win.json", "/2/Pass", true, {"drag"}}));

// The run's seed is written; a script's own seed is used when the command line gives none.
TEST(RecordingSeed, ComesFromTheScriptUnlessTheCommandLineGivesOne) {
    const std::string script = R"({"settings": {"AcceptUserAgreement": 1}, "seed": 7,
                                   "steps": [{"wait": 0.5}, {"tap": "Start_Bt"}, {"wait": 0.5}, {"back": true}]})";
    for (const auto& [extra, seed] : {std::pair{std::vector<std::string>{}, 7},
                                      std::pair{std::vector<std::string>{"--seed", "12"}, 12}}) {
        GameProcess game;
        const std::string file = (game.ScriptDir() / "recorded.json").string();
        std::vector<std::string> arguments = {"--record", file};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const GameResult result = game.RunScript(script, arguments);
        ASSERT_EQ(result.exitCode, 0) << result.output;
        std::string seedLine = "random seed ";
        seedLine += std::to_string(seed);
        EXPECT_NE(result.output.find(seedLine), std::string::npos) << result.output;
        const json recording = json::parse(ReadRaw(file));
        EXPECT_EQ(recording["seed"], seed);
        const json& steps = recording["steps"];
        ASSERT_EQ(steps.size(), 5u) << steps.dump();
        EXPECT_EQ(steps[1], json::parse(R"({"tap": "Start_Bt"})"));
        EXPECT_EQ(steps[3], json::parse(R"({"back": true})"));
        // No level was played: no pass flag to expect.
        EXPECT_TRUE(steps[4].contains("expect") && steps[4]["expect"].contains("panelOnTop")) << steps.dump();
    }
}

// The desktop SDK presets of a script are kept, so the recording replays with the same adverts.
TEST(RecordingPresets, KeepTheSdkConfigurationAndSwitches) {
    const std::string script = R"({"settings": {"AcceptUserAgreement": 1},
                                   "sdkConfig": {"units": {}},
                                   "sdkSwitches": {"OpenTestMode_RewardeAd": true},
                                   "steps": [{"wait": 0.5}]})";
    GameProcess game;
    const std::string file = (game.ScriptDir() / "recorded.json").string();
    const GameResult result = game.RunScript(script, {"--record", file});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const json recording = json::parse(ReadRaw(file));
    EXPECT_EQ(recording["sdkConfig"], json::parse(R"({"units": {}})"));
    EXPECT_EQ(recording["sdkSwitches"], json::parse(R"({"OpenTestMode_RewardeAd": true})"));
}

// A run that began with the consent dialog open records that, so the replay taps it too.
TEST(RecordingConsent, AFirstLaunchRecordsTheDialogAsAsked_AndReplaysThroughIt) {
    GameProcess recorded;
    const std::string file = (recorded.ScriptDir() / "recorded.json").string();
    const std::string script = (testing_support::AssetsDir() / "Solutions/Consent.accept.json").string();
    const GameResult first = recorded.Run({"--play-script", script, "--record", file});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const json recording = json::parse(ReadRaw(file));
    EXPECT_EQ(recording["consent"], "asked");
    bool accepted = false;
    for (const json& step : recording["steps"])
        accepted = accepted || step == json::parse(R"({"tap": "Accept_Bt"})");
    EXPECT_TRUE(accepted) << recording["steps"].dump();

    GameProcess replayed;
    const GameResult second = replayed.Run({"--play-script", file});
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("AgreeUserAgreement: the player accepted"), std::string::npos)
        << second.output;
}

}  // namespace
}  // namespace game_test
