// The built game plays the consent scripts headless: a first launch refused, then accepted, then
// a second launch on the same data directory that tells the SDK at once.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/GameProcess.h"

namespace game_test {
namespace {

std::string Script(const char* name) {
    return (testing_support::AssetsDir() / "Solutions" / (std::string("Consent.") + name + ".json")).string();
}

// On every screen shape the solution scripts are played on.
TEST(ConsentScripts, RefusedThenAcceptedThenTheSecondLaunch) {
    for (const char* size : {"1080x1920", "720x1280", "1080x2400", "1536x2048", "480x1280", "1920x1080"}) {
        GameProcess game;
        for (const char* name : {"refuse", "accept", "second-launch"}) {
            SCOPED_TRACE(std::string(name) + " at " + size);
            const GameResult result = game.Run({"--size", size, "--play-script", Script(name)});
            EXPECT_EQ(result.exitCode, 0) << result.output;
            EXPECT_NE(result.output.find(": passed"), std::string::npos) << result.output;
        }
    }
}

TEST(ConsentScripts, ScriptsThatDoNotSayStartAccepted_AskedScriptsSeeTheDialog) {
    GameProcess game;
    const GameResult accepted = game.RunScript(R"({"steps": [{"wait": 0.3},
        {"expect": {"object": "XieYi_Panel", "active": false}},
        {"expect": {"setting": "AcceptUserAgreement", "equals": 1}}]})");
    EXPECT_EQ(accepted.exitCode, 0) << accepted.output;
    // "asked" forgets an earlier acceptance of the same data directory.
    const GameResult asked = game.RunScript(R"({"consent": "asked", "steps": [{"wait": 0.3},
        {"expect": {"object": "XieYi_Panel", "active": true}}]})");
    EXPECT_EQ(asked.exitCode, 0) << asked.output;
}

TEST(ConsentScripts, ASecondLaunchWithoutAnEarlierAcceptanceShowsTheDialog) {
    GameProcess game;
    const GameResult result = game.Run({"--play-script", Script("second-launch")});
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("XieYi_Panel"), std::string::npos) << result.output;
}

TEST(ConsentScripts, AHeadlessRunLogsTheAddressItWouldOpen) {
    GameProcess game;
    const GameResult result = game.RunScript(R"({"steps": [{"wait": 0.5}, {"tap": "More3"}, {"wait": 0.2},
        {"expect": {"log": "OpenURL (headless, no browser): https://"}}]})");
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

}  // namespace
}  // namespace game_test
