/*
 * Damages a scratch copy of a small fixture level, runs leveltool check on it and looks for the
 * report each fault should give. SetUp copies the fixture tree and parses the level into level_;
 * tests edit that JSON, and Check writes it back before it runs the tool. Faults in atlases,
 * answer tips or solution scripts are planted directly on disk. The last tests run the tool on the
 * shipped assets and with wrong arguments.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/TestPaths.h"
#include "tools/ToolRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path FixtureRoot() {
    return testing_support::SourceDir() / "tests/tools/fixtures/leveltool";
}

// A copy of the small fixture root (one level, "Door", that passes) to damage.
class LeveltoolCheck : public ::testing::Test {
  public:
    void SetUp() override {
        fs::copy(FixtureRoot(), root(), fs::copy_options::recursive);
        level_ = json::parse(tools_test::ReadAll(LevelFile()));
    }

    // Public because the planted faults reach these members through a LeveltoolCheck reference.
    fs::path root() const { return scratch_ / "assets"; }
    fs::path LevelFile() const { return root() / "Prefabs/Levels/Door.prefab.json"; }
    // These references point into level_, so an edit counts from the next Check. The indexes
    // follow the fixture's layout: block 0 is KnobTapped and block 1 is Open, so Command(1, 6) is
    // the settlement call of Open.
    json& Blocks() { return level_["root"]["components"][0]["blocks"]; }
    json& Command(int block, int index) { return Blocks()[block]["commands"][index]; }
    // The first child is Knob, and its component 3 is the LongPressOrClickEventTrigger whose list
    // starts Rattle.
    json& LongPress() { return level_["root"]["children"][0]["components"][3]["onLongPress"]; }

    // Writes level_ over the level file first, so a change made straight to that file would be
    // lost. Without names the tool picks the levels itself.
    tools_test::ToolResult Check(const std::vector<std::string>& names = {}) {
        tools_test::WriteAll(LevelFile(), level_.dump(1));
        std::vector<std::string> args = {"check", "--assets", root().string()};
        args.insert(args.end(), names.begin(), names.end());
        return tools_test::RunTool("leveltool", args, scratch_.Path());
    }

    testing_support::TempDir scratch_;
    json level_;
};

TEST_F(LeveltoolCheck, FixtureLevel_PassesWithASummary) {
    const auto result = Check();
    EXPECT_EQ(result.exit, 0) << result.error;
    EXPECT_EQ(result.output, "leveltool: 1 level checked, no problems\n");
    EXPECT_EQ(result.error, "");
}

// The fixture's second answer picture is only in "Sprites/Tip2"; other levels' pictures are not
// this level's concern; an animated result names no picture.
TEST_F(LeveltoolCheck, PicturesFoundInContinuationAtlases_Pass) {
    // The value is parted by dashes. The picture door_wide is found only in the second result
    // atlas. The picture door_gone is in none, but with "ani" at the end of the value it is not
    // looked up.
    for (const char* settlement : {"win-door_wide-null", "lose-door_gone-ani"}) {
        SCOPED_TRACE(settlement);
        Command(1, 6)["value"] = settlement;
        const auto result = Check();
        EXPECT_EQ(result.exit, 0) << result.error;
        EXPECT_EQ(result.error, "");
    }
}

// One way to damage the fixture and the whole report it causes. The number of lines is compared
// with the tool's problem count, so lines must list the knock-on faults too.
struct PlantedFault {
    const char* fault;
    std::function<void(LeveltoolCheck&)> plant;
    // Each a line of the report, which names the file, the place and the fault.
    std::vector<std::string> lines;
};

class LeveltoolFaults : public LeveltoolCheck {
  public:
    static const std::vector<PlantedFault>& Cases();
};

const std::vector<PlantedFault>& LeveltoolFaults::Cases() {
    // Some faults bring a second one: a call to "Opne" leaves Open with no starter, and a misspelt
    // ShowJieSuan_PanelInfo leaves the level without an end. The sound value "dor-0" is looked up
    // as "Audios/dor", without its number.
    static const std::vector<PlantedFault> cases = {
        {"a sprite missing from its atlas",
         [](LeveltoolCheck& t) { t.Command(1, 1)["Sprite"]["name"] = "door_ajar"; },
         {"Prefabs/Levels/Door: Door (Flowchart): block \"Open\": command 1 (Change2DSprite): sprite "
          "\"door_ajar\" "
          "not in atlas \"Sprites/Props\""}},
        {"a block nothing starts",
         [](LeveltoolCheck& t) { t.LongPress() = json::array(); },
         {"Prefabs/Levels/Door.prefab.json: Door (Flowchart): block \"Rattle\": nothing starts this block"}},
        {"a call of a block that does not exist",
         [](LeveltoolCheck& t) { t.Command(0, 1)["targetBlock"] = "Opne"; },
         {"Prefabs/Levels/Door.prefab.json: Door (Flowchart): block \"KnobTapped\": command 1 (Call): starts "
          "the "
          "block \"Opne\", which Door does not have",
          "Prefabs/Levels/Door.prefab.json: Door (Flowchart): block \"Open\": nothing starts this block"}},
        {"a call by name on a misspelt object",
         [](LeveltoolCheck& t) { t.Command(1, 2)["targetObjectName"] = "UICanvass"; },
         {"Prefabs/Levels/Door.prefab.json: Door (Flowchart): block \"Open\": command 2 (CallMethodByName): "
          "targetObjectName \"UICanvass\": no such object"}},
        {"a call by name of a method nobody registered",
         [](LeveltoolCheck& t) { t.Command(1, 6)["methodName"] = "ShowJieSuanPanel"; },
         {"block \"Open\": command 6 (CallMethodByName): no component of \"UICanvas\" has a method "
          "\"ShowJieSuanPanel\" to call by name",
          "Prefabs/Levels/Door.prefab.json: Door: no command calls ShowJieSuan_PanelInfo: the level never "
          "ends"}},
        {"a sound that is not shipped",
         [](LeveltoolCheck& t) { t.Command(0, 0)["value"] = "dor-0"; },
         {"block \"KnobTapped\": command 0 (CallMethodByName): no sound \"Audios/dor\""}},
        {"an item id not in the catalogue",
         [](LeveltoolCheck& t) { t.Command(1, 2)["value"] = "7"; },
         {"block \"Open\": command 2 (CallMethodByName): item id \"7\" is not in Jsons/Item"}},
        {"an item type without a catalogue entry",
         [](LeveltoolCheck& t) { t.Command(1, 3)["itemType"] = "wm_d3_lyb"; },
         {"block \"Open\": command 3 (ItemInteractionByVyne): item type \"wm_d3_lyb\" has no entry in "
          "Jsons/Item"}},
        {"a card id not in the catalogue",
         [](LeveltoolCheck& t) { t.Command(1, 5)["value"] = "4"; },
         {"block \"Open\": command 5 (CallMethodByName): card id \"4\" is not in Jsons/Card"}},
        {"a tween target found by a misspelt name",
         [](LeveltoolCheck& t) { t.Command(1, 4)["TargetObjectByName"] = "Knobb"; },
         {"block \"Open\": command 4 (MoveTo): TargetObjectByName \"Knobb\": no such object"}},
        {"a data-bound call of a method nobody registered",
         [](LeveltoolCheck& t) { t.LongPress()[0]["method"] = "ExecuteBlok"; },
         {"Prefabs/Levels/Door.prefab.json: Door/Knob (LongPressOrClickEventTrigger) onLongPress: no "
          "component of "
          "\"Door\" has "
          "a method \"ExecuteBlok\" to call by name",
          "block \"Rattle\": nothing starts this block"}},
        {"no settlement on any road",
         [](LeveltoolCheck& t) { t.Blocks()[1]["commands"].erase(6); },
         {"Prefabs/Levels/Door.prefab.json: Door: no command calls ShowJieSuan_PanelInfo: the level never "
          "ends"}},
        {"a result picture in no result atlas",
         [](LeveltoolCheck& t) { t.Command(1, 6)["value"] = "win-door_gone-null"; },
         {"Prefabs/Levels/Door.prefab.json: Door (Flowchart): block \"Open\": command 6 (CallMethodByName): "
          "result picture \"door_gone\" is in none of Sprites/Main/JieShuTu, Sprites/Main/JieShuTu2"}},
        {"a result picture in an atlas past a missing number",
         [](LeveltoolCheck& t) {
             // The gap in the numbers ends the search after the first atlas. The expected line
             // closes with a newline right after "Sprites/Main/JieShuTu", so a further atlas in
             // the list would fail it.
             fs::rename(t.root() / "Sprites/Main/JieShuTu2.atlas.json",
                        t.root() / "Sprites/Main/JieShuTu3.atlas.json");
             t.Command(1, 6)["value"] = "win-door_wide-null";
         },
         {"command 6 (CallMethodByName): result picture \"door_wide\" is in none of "
          "Sprites/Main/JieShuTu\n"}},
        {"an answer picture of the level in no answer atlas",
         [](LeveltoolCheck& t) {
             // The missing picture is in the second entry, so the report says "[1]" for the index
             // and "Id 2" for the field.
             tools_test::WriteAll(t.root() / "Jsons/AnswerTip.json",
                                  R"([{"Id": 1, "Level": 1, "TipImg": "tip_door"},
                                      {"Id": 2, "Level": 1, "TipImg": "tip_door_c"}])");
         },
         {"Jsons/AnswerTip.json: [1] (Id 2): answer picture \"tip_door_c\" is in none of Sprites/Tip, "
          "Sprites/Tip2"}},
        {"a missing solution script",
         [](LeveltoolCheck& t) { fs::remove(t.root() / "Solutions/Door.lose.json"); },
         {"Solutions/Door.lose.json: the level has no lose solution script"}},
        {"a solution script that does not parse",
         [](LeveltoolCheck& t) {
             // The expected text ends after the path, which leaves the parser's own message open.
             tools_test::WriteAll(t.root() / "Solutions/Door.win.json", R"({"steps": [{"tap": 3}]})");
         },
         {"Solutions/Door.win.json: "}},
    };
    return cases;
}

TEST_F(LeveltoolFaults, EachPlantedFault_IsNamedAndFailsTheCheck) {
    for (const PlantedFault& c : Cases()) {
        SCOPED_TRACE(c.fault);
        // SetUp copies without overwriting and would throw on the old tree. A new copy also brings
        // back files that the last case renamed, rewrote or removed, and level_ is parsed afresh.
        fs::remove_all(root());
        SetUp();
        c.plant(*this);
        const auto result = Check();
        EXPECT_EQ(result.exit, 1);
        EXPECT_EQ(result.output, "");
        for (const std::string& line : c.lines)
            EXPECT_TRUE(tools_test::Contains(result.error, line)) << result.error;
        // Nothing else is reported: one line per fault, then the count.
        const std::string count =
            std::to_string(c.lines.size()) + " problem" + (c.lines.size() == 1 ? "" : "s");
        // With the two lines of the "Opne" case this becomes "leveltool: 2 problems in 1 level",
        // so an unexpected extra problem shows as a different number.
        EXPECT_TRUE(tools_test::Contains(result.error, "leveltool: " + count + " in 1 level\n"))
            << result.error;
    }
}

TEST_F(LeveltoolCheck, LevelWithoutFile_IsReportedAlongsideTheOthers) {
    // Attic has no level file and no win script; Door passes, yet it counts among the two levels.
    const auto result = Check({"Door", "Attic"});
    EXPECT_EQ(result.exit, 1);
    EXPECT_TRUE(tools_test::Contains(result.error, "Prefabs/Levels/Attic")) << result.error;
    EXPECT_TRUE(
        tools_test::Contains(result.error, "Solutions/Attic.win.json: the level has no win solution script"));
    // The text starts at " in", so the number of problems is left open.
    EXPECT_TRUE(tools_test::Contains(result.error, " in 2 levels\n")) << result.error;
}

TEST(LeveltoolShipped, EveryCatalogueLevel_Passes) {
    testing_support::TempDir scratch;
    const auto result = tools_test::RunTool(
        "leveltool", {"check", "--assets", testing_support::AssetsDir().string()}, scratch.Path());
    EXPECT_EQ(result.exit, 0) << result.error;
    // The number of levels is left out, so the catalogue can grow without a change here.
    EXPECT_TRUE(tools_test::Contains(result.output, "checked, no problems")) << result.output;
}

TEST(LeveltoolUsage, UnknownCommandOrFlag_ExitsTwo) {
    testing_support::TempDir scratch;
    // The cases are no command, an unknown command, an unknown flag, describe without a level, and
    // --dot, which describe accepts but check does not.
    for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                                 {"lint"},
                                                 {"check", "--frobnicate"},
                                                 {"describe"},
                                                 {"check", "--dot"}}) {
        EXPECT_EQ(tools_test::RunTool("leveltool", args, scratch.Path()).exit, 2);
    }
}

}  // namespace
