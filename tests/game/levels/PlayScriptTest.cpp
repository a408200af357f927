// The play-script runner of the built game: presets, steps and expectations, and the exit code
// with the failed step (1) or the fault of a malformed script (2).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/GameTestWorld.h"
#include "game/levels/GameProcess.h"

namespace game_test {
namespace {

// Runs the built game on small JSON scripts and judges each run from outside, by its exit code and
// the text it printed. Scripts that need only a script and an outcome sit in one table, and a
// single parameterized body plays them all. The drag and hold tests stand apart because they start
// in a given test level, and the file tests because they name a script by path or look at the disk
// afterwards. Every test makes its own GameProcess, so none relies on a run made by another.
struct ScriptCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, or GoogleTest refuses the suite.
    const char* name;
    // A std::string and not a literal pointer, because FileNestedTooDeep joins its script at run
    // time: 300 opening and 300 closing brackets, which is past the limit of 256 levels that its
    // message names.
    std::string script;
    // The line between 1 and 2 is whether the script can be understood at all. The pointer
    // "0/Pass" lacks its leading slash and gives 2, while "/99999999999999999999999" is a proper
    // pointer that finds nothing when the step runs and gives 1. In the same way a tap on an
    // absent button gives 1, but a closeAd of the kind "banner" gives 2.
    int exitCode;
    // Parts of the output that say why.
    std::vector<std::string> said;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScriptCase. Without it a parameter is printed as raw bytes, pointers included, which differ from
// run to run and say nothing to a reader.
void PrintTo(const ScriptCase& c, std::ostream* out) {
    *out << c.name;
}

// Empty on purpose: the body keeps its game process as a local, so there is nothing to set up or
// share between cases.
class PlayScript : public ::testing::TestWithParam<ScriptCase> {};

// Both checks are EXPECT and not ASSERT, so a case with the wrong exit code still reports which
// parts of the output were missing.
TEST_P(PlayScript, ExitsWithItsOutcome) {
    const ScriptCase& c = GetParam();
    GameProcess game;
    // The frame limit is part of what is tested. RunEndsFirst waits 20 seconds and must run out of
    // frames first, which holds while a frame counts for less than 20 / 600, or 1/30, of a second.
    // The passing cases need room under the same limit; the longest of them waits 0.2 + 1.0
    // seconds. Change the number only with both sides in mind.
    const GameResult result = game.RunScript(c.script, {"--frames", "600"});
    // The whole output goes into the failure message, since the exit code alone doesn't tell which
    // step or key was at fault.
    EXPECT_EQ(result.exitCode, c.exitCode) << result.output;
    // Each part is searched for from the start of the output, so their order in the list doesn't
    // matter and they may come from different lines. An empty list would check nothing beyond the
    // exit code.
    for (const std::string& part : c.said)
        EXPECT_NE(result.output.find(part), std::string::npos) << result.output;
}

// Steps count from zero: in FailedExpectationNamesTheStep the wait is 0, the check that holds is 1
// and the failing one is "steps[2]". The six steps of PresetsHold are one wait and five
// expectations. Number cases sit just past a limit: 4294967296 is 2^32, one more than 32 bits
// hold; 18446744073709551615 is 2^64 - 1, too big for a signed 64-bit value; 1e39 fits a double
// but not a float, so it parses and is refused later, while 1e999 overflows even a double and is
// reported as not JSON.
INSTANTIATE_TEST_SUITE_P(
    Scripts, PlayScript,
    ::testing::Values(
        ScriptCase{"PresetsHold",
                   R"({"settings": {"AcceptUserAgreement": 1, "_Volume": 0.5, "Player": "Ada"},
                       "files": {"notes/a.json": {"list": [1, 2, {"ok": true}]}},
                       "steps": [{"wait": 0.1, "note": "the facade has started"},
                                 {"expect": {"setting": "AcceptUserAgreement", "equals": 1}},
                                 {"expect": {"setting": "_Volume", "equals": 0.5}},
                                 {"expect": {"setting": "Player", "equals": "Ada"}},
                                 {"expect": {"file": "notes/a.json", "path": "/list/2/ok", "equals": true}},
                                 {"expect": {"file": "notes/a.json", "equals": {"list": [1, 2, {"ok": true}]}}}]})",
                   0,
                   {": passed, 6 steps"}},
        ScriptCase{"HomeScreenAndLevelSelect",
                   R"({"steps": [{"wait": 0.2},
                                 {"expect": {"panelOnTop": "Home_Panel"}},
                                 {"expect": {"variable": "IsTest", "equals": false}},
                                 {"tap": "Start_Bt"}, {"wait": 1.0},
                                 {"expect": {"panelOnTop": "Level_Panel"}},
                                 {"expect": {"object": "Level_1/Label", "text": "1"}}]})",
                   0,
                   {": passed"}},
        ScriptCase{"UnlockAllThroughTheFacade",
                   R"({"unlockAll": true, "steps": [
                         {"expect": {"file": "Level.json", "path": "/2/UnLock", "equals": true}},
                         {"expect": {"file": "Level.json", "path": "/2/Pass", "equals": false}}]})",
                   0,
                   {": passed"}},
        ScriptCase{"CallByName",
                   R"({"steps": [{"wait": 0.1},
                                 {"call": {"object": "UICanvas", "method": "SetDataFCVar", "arg": "CurrScreen-3-i"}},
                                 {"expect": {"variable": "CurrScreen", "equals": 3}},
                                 {"call": {"object": "UICanvas", "method": "UnlockAllLevel"}},
                                 {"expect": {"file": "Level.json", "path": "/1/UnLock", "equals": true}}]})",
                   0,
                   {": passed"}},
        ScriptCase{"FailedExpectationNamesTheStep",
                   R"({"steps": [{"wait": 0.1}, {"expect": {"panelOnTop": "Home_Panel"}},
                                 {"expect": {"panelOnTop": "JieSuan_Panel"}}, {"wait": 1}]})",
                   1,
                   {"steps[2]", "JieSuan_Panel", "found \"Home_Panel\""}},
        ScriptCase{"WrongFileValue",
                   R"({"steps": [{"wait": 0.1},
                                 {"expect": {"file": "Level.json", "path": "/0/Pass", "equals": true}}]})",
                   1,
                   {"steps[1]", "/0/Pass", "found false"}},
        ScriptCase{"MissingFile",
                   R"({"steps": [{"expect": {"file": "Nothing.json", "equals": 1}}]})",
                   1,
                   {"steps[0]", "found none"}},
        ScriptCase{"DamagedFile",
                   R"({"files": {"raw.json": "{not json"},
                       "steps": [{"expect": {"file": "raw.json", "equals": 1}}]})",
                   1,
                   {"does not parse"}},
        ScriptCase{"InactiveObject",
                   R"({"steps": [{"wait": 0.1}, {"expect": {"object": "ZZ", "active": true}}]})",
                   1,
                   {"steps[1]", "found inactive"}},
        ScriptCase{"TapOnSomethingMissing",
                   R"({"steps": [{"tap": "NoSuchButton"}]})",
                   1,
                   {"steps[0]", "no active object \"NoSuchButton\""}},
        ScriptCase{"TapOffTheScreen", R"({"steps": [{"tap": [-5, 100]}]})", 1, {"off the screen"}},
        ScriptCase{"CallThatNobodyHears",
                   R"({"steps": [{"call": {"object": "UICanvas", "method": "NoSuchMethod"}}]})",
                   1,
                   {"has a method NoSuchMethod"}},
        ScriptCase{"RunEndsFirst", R"({"steps": [{"wait": 20}]})", 1, {"the run ended at steps[0]"}},
        ScriptCase{"NotJson", R"({"steps": [)", 2, {"script.json", "not JSON"}},
        ScriptCase{"AdvertConfigurationFromTheHeader",
                   R"({"sdkConfig": {"units": {"banner": {"type": "banner", "loadSeconds": 0.1}}},
                       "steps": [{"wait": 0.5}, {"expect": {"log": "QBADSCfg: replaced by"}},
                                 {"expect": {"log": "PlayScriptSdkConfig.json"}}]})",
                   0,
                   {": passed"}},
        ScriptCase{"AdvertConfigurationNotAnObject",
                   R"({"sdkConfig": [1], "steps": []})",
                   2,
                   {"\"sdkConfig\" must be an object"}},
        ScriptCase{"UnknownStep",
                   R"({"steps": [{"wait": 1}, {"jump": 2}]})",
                   2,
                   {"script.json: steps[1]", "unknown step \"jump\""}},
        ScriptCase{"TwoActionsInAStep", R"({"steps": [{"wait": 1, "tap": "Start_Bt"}]})", 2, {"steps[0]"}},
        ScriptCase{"NegativeWait", R"({"steps": [{"wait": -1}]})", 2, {"must not be negative"}},
        ScriptCase{"UnknownExpectation", R"({"steps": [{"expect": {"colour": "red"}}]})", 2, {"steps[0]"}},
        ScriptCase{"TwoObjectChecks",
                   R"({"steps": [{"expect": {"object": "A", "active": true, "text": "x"}}]})",
                   2,
                   {"exactly one"}},
        ScriptCase{"BadPointer",
                   R"({"steps": [{"expect": {"file": "Level.json", "path": "0/Pass", "equals": 1}}]})",
                   2,
                   {"no JSON pointer"}},
        ScriptCase{"FileOutsideTheDataDirectory",
                   R"({"files": {"../escape.json": 1}, "steps": []})",
                   2,
                   {"inside the data directory"}},
        ScriptCase{"AbsoluteFileName",
                   R"({"steps": [{"expect": {"file": "/etc/passwd", "equals": 1}}]})",
                   2,
                   {"inside the data directory"}},
        ScriptCase{"HoldOfMoreThanAnHour",
                   R"({"steps": [{"hold": {"on": "Start_Bt", "seconds": 1e30}}]})",
                   2,
                   {"\"hold\" must not be longer than 3600 seconds"}},
        ScriptCase{"DragOfMoreThanAnHour",
                   R"({"steps": [{"drag": {"from": "Start_Bt", "to": "Start_Bt", "seconds": 1e30}}]})",
                   2,
                   {"\"drag\" must not be longer than 3600 seconds"}},
        ScriptCase{"HoldWithoutSeconds",
                   R"({"steps": [{"hold": {"on": "Start_Bt"}}]})",
                   2,
                   {"\"hold\" needs \"seconds\""}},
        ScriptCase{"UnknownHeaderKey", R"({"steps": [], "unlock": true})", 2, {"unknown key \"unlock\""}},
        ScriptCase{"SettingOfNoKind", R"({"settings": {"A": [1]}, "steps": []})", 2, {"setting \"A\""}},
        ScriptCase{"ConsentOfAnUnknownWord",
                   R"({"consent": "maybe", "steps": []})",
                   2,
                   {"\"consent\" must be \"accepted\", \"asked\" or \"kept\""}},
        ScriptCase{"ConsentNotAString", R"({"consent": true, "steps": []})", 2, {"\"consent\" must be"}},
        ScriptCase{"SeedBelowZero", R"({"seed": -1, "steps": []})", 2, {"\"seed\" must be a whole number"}},
        ScriptCase{"CloseAdWithoutAnAdvert",
                   R"({"steps": [{"wait": 0.2}, {"closeAd": "interstitial"}]})",
                   1,
                   {"steps[1]", "no interstitial advert covers the screen"}},
        ScriptCase{"CloseAdOfAnUnknownKind",
                   R"({"steps": [{"closeAd": "banner"}]})",
                   2,
                   {"\"closeAd\" must be \"interstitial\" or \"rewardedvideo\""}},
        ScriptCase{"QuitsWhileTheGameGoesOn",
                   R"({"steps": [{"wait": 0.2}, {"quits": true}]})",
                   1,
                   {"steps[1]", "nothing asked to end the run"}},
        ScriptCase{"SdkSwitchOfAnUnknownName",
                   R"({"sdkSwitches": {"IsInitAds": true}, "steps": []})",
                   2,
                   {"unknown key \"IsInitAds\""}},
        ScriptCase{"SdkSwitchOfNoBool",
                   R"({"sdkSwitches": {"IsInitAd": 1}, "steps": []})",
                   2,
                   {"\"IsInitAd\" must be true or false"}},
        ScriptCase{"SeedBeyond32Bits", R"({"seed": 4294967296, "steps": []})", 2, {"\"seed\" must be"}},
        ScriptCase{"SeedOfNoNumber", R"({"seed": "7", "steps": []})", 2, {"\"seed\" must be"}},
        ScriptCase{"ReleaseWithoutAHeldDrag",
                   R"({"steps": [{"wait": 0.1}, {"release": true}]})",
                   1,
                   {"needs a drag that kept holding"}},
        ScriptCase{
            "TapWhileADragHolds",
            R"({"steps": [{"wait": 0.2}, {"drag": {"from": "Start_Bt", "to": [10, 10], "release": false}},
                                 {"tap": "Start_Bt"}]})",
            1,
            {"still held by a drag"}},
        ScriptCase{"OffsetOfNoPoint",
                   R"({"steps": [{"drag": {"from": [1, 1], "to": [2, 2], "offset": [1]}}]})",
                   2,
                   {"\"offset\" must be two finite numbers"}},
        ScriptCase{"WaitBeyondDouble", R"({"steps": [{"wait": 1e999}]})", 2, {"script.json", "not JSON"}},
        ScriptCase{"WaitBeyondFloat", R"({"steps": [{"wait": 1e39}]})", 2, {"steps[0]", "finite number"}},
        ScriptCase{"WaitOverAnHour", R"({"steps": [{"wait": 3600.5}]})", 2, {"steps[0]", "3600 seconds"}},
        ScriptCase{
            "TapPointBeyondFloat", R"({"steps": [{"tap": [1e39, 0]}]})", 2, {"steps[0]", "screen point"}},
        ScriptCase{"SettingBeyond64Bits",
                   R"({"settings": {"A": 18446744073709551615}, "steps": []})",
                   2,
                   {"setting \"A\" does not fit"}},
        ScriptCase{"SettingBeyondFloat",
                   R"({"settings": {"A": 1e39}, "steps": []})",
                   2,
                   {"setting \"A\" must be a finite number"}},
        ScriptCase{"FileNestedTooDeep",
                   R"({"files": {"deep.json": )" + std::string(300, '[') + std::string(300, ']') +
                       R"(}, "steps": []})",
                   2,
                   {"file \"deep.json\" is nested deeper than 256 levels"}},
        ScriptCase{
            "PointerIndexBeyondAnyArray",
            R"({"steps": [{"expect": {"file": "Level.json", "path": "/99999999999999999999999", "equals": 1}}]})",
            1,
            {"steps[0]", "nothing there"}}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

// The volume is expected at 1.0 before the drag, so that 0.0 afterwards can only come from a
// change made during the run. The live variable gets a tolerance of 0.02, as the handle may stop a
// little short of the end: 0.015 would pass and 0.03 would fail. The setting is then checked as
// well, which shows that the new volume was also stored.
TEST(PlayScriptDrag, MovesTheMenuVolumeSliderToItsEnd) {
    GameProcess game;
    // The waits leave the game time to answer each input before the next step looks at the result;
    // the menu panel gets a full second after the tap.
    const GameResult result = game.RunScript(R"({"steps": [{"wait": 0.2},
        {"tap": "Menu_Bt"}, {"wait": 1.0},
        {"expect": {"panelOnTop": "CaiDan_Panel"}},
        {"expect": {"variable": "Volume", "equals": 1.0}},
        {"drag": {"from": "VolumeSlider/Handle", "to": "Speaker", "seconds": 0.5}}, {"wait": 0.5},
        {"expect": {"variable": "Volume", "equals": 0.0, "tolerance": 0.02}},
        {"expect": {"setting": "_Volume", "equals": 0.0}}]})",
                                             {"--test-level", "Level1"});
    // Zero is enough here, because a single expectation that fails turns the exit code into 1.
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

// A drag that keeps holding leaves the item over its target, highlighted, until the release.
TEST(PlayScriptDrag, AHeldDragKeepsTheItemOverTheDoorUntilReleased) {
    GameProcess game;
    // The raw string needs its own delimiter: "ItemView(Clone)" contains a closing parenthesis
    // followed by a quote, which would end a plain raw string in the middle of the script.
    // StoreItem comes first because the drag starts from Slot1. Between the drag and its release
    // only waits and expectations may stand, since a tap is refused while a drag holds, as
    // TapWhileADragHolds shows.
    const GameResult result = game.RunScript(R"script({"steps": [{"wait": 0.3},
        {"call": {"object": "UICanvas", "method": "StoreItem", "arg": "1"}}, {"wait": 0.2},
        {"drag": {"from": "Slot1", "to": "Level1/Door", "seconds": 0.4, "release": false}}, {"wait": 0.3},
        {"expect": {"object": "Slot1/ItemView(Clone)", "active": false}},
        {"expect": {"object": "PickItem/Highlight", "active": true}},
        {"expect": {"object": "Level1/Door", "sprite": "door_closed"}},
        {"release": true}, {"wait": 0.6},
        {"expect": {"object": "Level1/Door", "sprite": "door_open"}}]})script",
                                             {"--test-level", "Level1"});
    // Passing takes both door sprites: closed while the item hovers, open after the release. A
    // door that opened too early fails just like one that stays shut.
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

// The cabinet serves as the clock for the hold step. If the finger lifted too soon the drawer
// would not be open at the end, and if the first hold lasted too long it would be open already
// instead of ajar.
TEST(PlayScriptHold, KeepsTheFingerDownForItsSeconds) {
    // Level 2's drawer opens after a second of pulling, in as many goes as it takes.
    GameProcess game;
    // The holds last 0.5 and 0.7 seconds. Neither reaches a second alone, but together they make
    // 1.2, so the open drawer also proves that pulling adds up across a release. Keep each below
    // one second and their sum above it when changing them.
    const GameResult result = game.RunScript(R"({"steps": [{"wait": 0.5},
        {"hold": {"on": "Level2/Cabinet", "seconds": 0.5}}, {"wait": 0.3},
        {"expect": {"object": "Level2/Cabinet", "sprite": "cabinet_ajar"}},
        {"expect": {"object": "Level2/Bone", "active": false}},
        {"hold": {"on": "Level2/Cabinet", "seconds": 0.7}}, {"wait": 0.3},
        {"expect": {"object": "Level2/Cabinet", "sprite": "cabinet_open"}},
        {"expect": {"object": "Level2/Bone", "active": true}}]})",
                                             {"--test-level", "Level2"});
    // The bone is checked after both holds, hidden at first and then shown, so it has to appear
    // with the open drawer and not with the ajar one.
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

// Uses Run with a path, because RunScript takes the text of a script and so can't stand for one
// that is absent. The outcome is the same code 2 as for a malformed script.
TEST(PlayScriptFiles, AMissingScriptIsRefusedBeforeTheGameStarts) {
    GameProcess game;
    // Nothing in this test creates none.json, and the test means something only while that name
    // stays unused in the script directory.
    const GameResult result = game.Run({"--play-script", (game.ScriptDir() / "none.json").string()});
    EXPECT_EQ(result.exitCode, 2) << result.output;
}

// The table's FileOutsideTheDataDirectory plays the same script and checks the exit code and
// message. This test looks at the disk instead, since a run could report the refusal and still
// have written the file.
TEST(PlayScriptFiles, APresetFileOutsideTheDataDirectoryIsNeverWritten) {
    GameProcess game;
    // Where "../escape.json" leads from the data directory: for /tmp/run/data it is
    // /tmp/run/escape.json. This relies on DataDir() having no trailing slash, as parent_path()
    // would then only strip the slash and the check would watch the wrong place.
    const std::filesystem::path outside = game.DataDir().parent_path() / "escape.json";
    // The result is dropped because only the file matters here.
    game.RunScript(R"({"files": {"../escape.json": 1}, "steps": []})");
    // Only existence is checked, so an escape.json already lying there before the run would fail
    // the test too.
    EXPECT_FALSE(std::filesystem::exists(outside));
}

}  // namespace
}  // namespace game_test
