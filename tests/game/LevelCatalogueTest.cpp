/*
 * Exercises LevelSystem against a real data directory: a test puts a Level.json there or leaves it
 * out, loads, and then compares the level list, the bytes on disk and the log. Loading joins two
 * sources, the shipped catalogue for the list itself and the working copy for three progress flags
 * matched by name. A working copy that can't be used is moved to a .bad name and replaced by the
 * shipped text. Its content has to be written before LoadLevels(), since loading is what copies,
 * merges or replaces it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/Level.h"
#include "game/LevelSystem.h"

namespace {

using game::Level;
using game::LevelSystem;
using nlohmann::json;

// The UTF-8 byte-order mark, which stands in front of the working copy but not of the shipped
// text.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

class LevelCatalogue : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return world.DataDir() / "Level.json"; }
    // The saved catalogue, checked to start with the byte-order mark.
    json Saved() const {
        // EXPECT and not ASSERT below, because a fatal assertion can't be used in a function that
        // returns a value.
        const std::string raw = game_test::ReadRaw(File());
        EXPECT_EQ(raw.substr(0, 3), kBom);
        return json::parse(raw.substr(3));
    }
    std::string Shipped() const { return *engine::Resources::LoadText(LevelSystem::kCatalogueResource); }

    // Declared before levels, so it is built first and destroyed last and the LevelSystem never
    // outlives its world.
    game_test::GameTestWorld world;
    LevelSystem levels;
};

TEST_F(LevelCatalogue, FirstStartCopiesTheShippedTextUnchangedAfterTheMark) {
    levels.LoadLevels();
    EXPECT_EQ(levels.FilePath(), (world.DataDir() / "Level.json").string());
    EXPECT_EQ(game_test::ReadRaw(File()), std::string(kBom) + Shipped());
    ASSERT_EQ(levels.Levels.size(), 4u);
    EXPECT_EQ(levels.Levels[1].Name, "Beta");
    EXPECT_EQ(levels.Levels[1].SizeType, 1);
    EXPECT_TRUE(levels.Levels[1].NeedTime);
    EXPECT_FALSE(levels.Levels[1].UnLock);
    EXPECT_EQ(levels.Levels[0].KeySprites, "k1");
}

// The progress flags of one level: UnLock, Pass, UsedUnLockNewLv.
struct Progress {
    // Filled by position in the cases below, so the order counts: {false, true, false} is passed
    // but still locked.
    bool unlocked = false;
    bool passed = false;
    bool usedUp = false;
    bool operator==(const Progress&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Progress; without it a mismatch would be printed as raw bytes.
void PrintTo(const Progress& p, std::ostream* out) {
    *out << "{UnLock " << p.unlocked << ", Pass " << p.passed << ", UsedUnLockNewLv " << p.usedUp << "}";
}

struct SavedCase {
    const char* name;
    const char* saved;
    // Of the four shipped levels Alpha, Beta, Gamma and Delta, in that order.
    std::vector<Progress> expected;
};

class LaterStart : public LevelCatalogue, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(LaterStart, ShowsTheShippedLevelsWithTheSavedProgressByName) {
    const std::string saved = std::string(kBom) + GetParam().saved;
    // Has to be on disk before loading; with no file the load would copy the shipped text instead.
    game_test::WriteRaw(File(), saved);
    levels.LoadLevels();

    ASSERT_EQ(levels.Levels.size(), 4u);
    const std::vector<std::string> names = {"Alpha", "Beta", "Gamma", "Delta"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const Level& level = levels.Levels[i];
        EXPECT_EQ(level.Name, names[i]);
        // Ids come from the shipped list: Gamma is expected as 3 even in the case that saved it
        // with Id 9.
        EXPECT_EQ(level.Id, static_cast<int>(i) + 1);
        EXPECT_EQ((Progress{level.UnLock, level.Pass, level.UsedUnLockNewLv}), GetParam().expected[i]);
    }
    // Everything but the progress is the shipped catalogue's.
    EXPECT_EQ(levels.Levels[1].SizeType, 1);
    EXPECT_TRUE(levels.Levels[1].NeedTime);
    EXPECT_EQ(levels.Levels[0].KeySprites, "k1");
    // Reading changes nothing on disk; the next save writes the shipped list.
    EXPECT_EQ(game_test::ReadRaw(File()), saved);
    // Writes the merged list: a file with two entries before, as in the Retired case, holds four
    // afterwards.
    ASSERT_TRUE(levels.SaveLevels());
    EXPECT_EQ(Saved().size(), 4u);
    EXPECT_EQ(Saved()[3]["Name"], "Delta");
}

constexpr Progress kOpen{true, false, false};
constexpr Progress kLocked{};
constexpr Progress kWon{true, true, true};

// The shipped flags are a floor: a saved true is added, a saved false takes nothing away. Beta
// saved with just "Pass": true ends as {false, true, false}, while Alpha saved with "UnLock":
// false stays open. Entries match by exact name, so "beta" and nameless entries contribute
// nothing, and of two entries named Delta the first supplies UnLock while the Pass of the second
// is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaterStart,
    ::testing::Values(
        SavedCase{"FromBeforeAnUpdateThatAddedLevels",
                  R"([{"Id": 1, "Name": "Alpha", "UsedUnLockNewLv": true, "Pass": true, "UnLock": true},
                      {"Id": 2, "Name": "Beta", "UsedUnLockNewLv": false, "Pass": false, "UnLock": true}])",
                  {kWon, kOpen, kOpen, kLocked}},
        SavedCase{"InAnotherOrderWithOtherIds",
                  R"([{"Id": 9, "Name": "Gamma", "UsedUnLockNewLv": true, "Pass": true, "UnLock": true},
                      {"Id": 1, "Name": "Delta", "UnLock": true}])",
                  {kOpen, kLocked, kWon, kOpen}},
        SavedCase{"WithLevelsNoLongerShipped",
                  R"([{"Name": "Retired", "Pass": true, "UnLock": true}, {"Name": "Beta", "Pass": true}])",
                  {kOpen, {false, true, false}, kOpen, kLocked}},
        SavedCase{"WithProgressTheUpdateAlreadyGives",
                  R"([{"Name": "Alpha", "UnLock": false}, {"Name": "Gamma", "UnLock": false}])",
                  {kOpen, kLocked, kOpen, kLocked}},
        SavedCase{"WithANameTwiceTheFirstCounts",
                  R"([{"Name": "Delta", "UnLock": true}, {"Name": "Delta", "Pass": true}])",
                  {kOpen, kLocked, kOpen, kOpen}},
        SavedCase{"WithoutNames",
                  R"([{"Id": 2, "UnLock": true}, {"Id": 4, "UnLock": true}])",
                  {kOpen, kLocked, kOpen, kLocked}},
        SavedCase{"WithNamesOfAnotherCase",
                  R"([{"Name": "beta", "UnLock": true}])",
                  {kOpen, kLocked, kOpen, kLocked}}),
    [](const auto& info) { return std::string(info.param.name); });

// Nested(2) gives "[[]]": the brackets balance, so the text is well-formed JSON however deep it
// goes.
std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

struct DamagedCase {
    std::string name;
    std::string content;
};

class DamagedCatalogue : public LevelCatalogue, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedCatalogue, IsMovedAsideLoggedAndReplacedByTheShippedCatalogue) {
    game_test::WriteRaw(File(), GetParam().content);
    levels.LoadLevels();

    EXPECT_EQ(game_test::ReadRaw(world.DataDir() / "Level.json.bad"), GetParam().content);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "Level.json"));
    ASSERT_EQ(levels.Levels.size(), 4u);
    EXPECT_EQ(levels.Levels[0].Name, "Alpha");
    EXPECT_EQ(game_test::ReadRaw(File()), std::string(kBom) + Shipped());
}

// Besides broken syntax there is valid JSON of the wrong shape. The two numbers lie just outside a
// 32-bit int: 4294967297 is 2^32 + 1 and would wrap to 1, and -2147483649 would wrap to
// 2147483647, so a narrowing read would accept both unnoticed. At 200000 levels, handling the
// nested cases by recursion could exhaust the stack.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedCatalogue,
    ::testing::Values(DamagedCase{"Truncated", "\xEF\xBB\xBF[{\"Id\": 1, \"Na"},
                      DamagedCase{"NotAList", R"({"Id": 1})"},
                      DamagedCase{"WrongKind", R"([{"Id": 1, "UnLock": "yes"}])"},
                      DamagedCase{"IdBeyond32Bits", R"([{"Id": 4294967297}])"},
                      DamagedCase{"NegativeBeyond32Bits", R"([{"SizeType": -2147483649}])"},
                      DamagedCase{"Empty", ""}, DamagedCase{"NoEntry", "\xEF\xBB\xBF[]"},
                      DamagedCase{"NameOfTheWrongKind", R"([{"Name": 1}])"},
                      DamagedCase{"NestedWithoutEnd", Nested(200000)},
                      DamagedCase{"ValueNestedWithoutEnd", "[{\"Pass\": " + Nested(200000) + "}]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelCatalogue, ASecondDamagedFileDoesNotReplaceTheFirstKeptCopy) {
    game_test::WriteRaw(File(), "first damage");
    levels.LoadLevels();
    game_test::WriteRaw(File(), "second damage");
    levels.LoadLevels();
    EXPECT_EQ(game_test::ReadRaw(world.DataDir() / "Level.json.bad"), "first damage");
    // Level.json.bad is taken by then, so the next kept copy gets a numbered suffix.
    EXPECT_EQ(game_test::ReadRaw(world.DataDir() / "Level.json.bad.1"), "second damage");
}

TEST_F(LevelCatalogue, AFirstWinPassesTheLevelUnlocksTheFirstLockedLevelAndSaves) {
    levels.LoadLevels();
    // Levels 1 and 3 are open, 2 and 4 locked: winning 3 opens 2, the first locked one.
    levels.UpdateLevelInfo2(levels.Levels[2]);
    EXPECT_TRUE(levels.Levels[2].Pass);
    EXPECT_TRUE(levels.Levels[2].UsedUnLockNewLv);
    EXPECT_TRUE(levels.Levels[1].UnLock);
    // Delta comes right after the won level but stays locked: the search starts at the front of
    // the list, not at the winner, and one win opens one level.
    EXPECT_FALSE(levels.Levels[3].UnLock);

    const json saved = Saved();
    EXPECT_EQ(saved[2]["Pass"], true);
    EXPECT_EQ(saved[1]["UnLock"], true);
    EXPECT_EQ(saved[3]["UnLock"], false);
    EXPECT_EQ(saved[0]["KeySprites"], "k1");
    EXPECT_EQ(saved.size(), 4u);
}

TEST_F(LevelCatalogue, ALevelThatAlreadyUnlockedASuccessorUnlocksNothingMore) {
    levels.LoadLevels();
    levels.UpdateLevelInfo2(levels.Levels[2]);
    // Delta is still locked here and would open if UsedUnLockNewLv, set by the first win, didn't
    // hold the second one back.
    levels.UpdateLevelInfo2(levels.Levels[2]);
    EXPECT_FALSE(levels.Levels[3].UnLock);
}

TEST_F(LevelCatalogue, AfterUnlockAllAWinUnlocksNothingAndStillSavesEveryTime) {
    levels.LoadLevels();
    levels.UnlockAllLevel();
    for (const Level& level : levels.Levels) EXPECT_TRUE(level.UnLock);
    EXPECT_EQ(Saved()[3]["UnLock"], true);

    levels.UpdateLevelInfo2(levels.Levels[1]);
    EXPECT_TRUE(levels.Levels[1].Pass);
    // With no locked level left to open, the flag isn't spent.
    EXPECT_FALSE(levels.Levels[1].UsedUnLockNewLv);
    EXPECT_EQ(Saved()[1]["Pass"], true);

    // Nothing was used up, so a later win writes the file again.
    std::filesystem::remove(File());
    levels.UpdateLevelInfo2(levels.Levels[1]);
    // The file was deleted just before the second win, so its presence proves a new write.
    EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(LevelCatalogue, FindsLevelsByPositionAndExactName) {
    levels.LoadLevels();
    // The argument is a zero-based position, not an Id: 3 finds the level with Id 4, and 4 is past
    // the end although a level has that Id.
    ASSERT_NE(levels.FindLevelById(3), nullptr);
    EXPECT_EQ(levels.FindLevelById(3)->Id, 4);
    EXPECT_EQ(levels.FindLevelById(4), nullptr);
    EXPECT_EQ(levels.FindLevelById(-1), nullptr);
    EXPECT_EQ(levels.FindLevelbyName("Gamma"), &levels.Levels[2]);
    EXPECT_EQ(levels.FindLevelbyName("gamma"), nullptr);
    EXPECT_EQ(levels.FindCurrLevelInfo(), &levels.Levels[0]);
    EXPECT_EQ(levels.CurrLevel(), &levels.Levels[0]);
}

TEST_F(LevelCatalogue, ADeeplyNestedValueIsNamedByItsKindNotWrittenOut) {
    game_test::WriteRaw(File(), "[{\"Pass\": " + Nested(200000) + "}]");
    levels.LoadLevels();
    EXPECT_TRUE(
        world.Log().Contains(engine::LogLevel::Error, "\"Pass\" has the wrong kind of value (array)"));
    // The value is about 400000 characters long; the limit on each line shows that it wasn't
    // written to the log.
    for (const auto& line : world.Log().Lines()) EXPECT_LT(line.message.size(), 500u);
}

TEST(LevelCatalogueMissing, LeavesNoCurrentLevel) {
    // Declared before the world so that the directory object outlives it. It holds no catalogue,
    // unlike the asset root of the fixture's world.
    testing_support::TempDir emptyRoot;
    game_test::GameTestWorld world(emptyRoot.Path());
    LevelSystem levels;
    levels.LoadLevels();
    EXPECT_TRUE(levels.Levels.empty());
    EXPECT_EQ(levels.CurrLevel(), nullptr);
    EXPECT_EQ(levels.FindCurrLevelInfo(), nullptr);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "Jsons/Level is missing"));
    EXPECT_FALSE(std::filesystem::exists(world.DataDir() / "Level.json"));
}

TEST_F(LevelCatalogue, LevelSceneIsPlacedAtTheOriginAndNamedLikeItsEntry) {
    levels.Init();
    engine::GameObject* scene = levels.LoadLevelGo("Beta");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Name(), "Beta");
    EXPECT_EQ(scene->GetTransform()->Position(), engine::Vector3(0.0f));
    EXPECT_EQ(levels.CurrLevel_Go.Get(), scene);
    EXPECT_EQ(engine::GameObject::Find("Beta"), scene);

    // Delta is in the catalogue, yet its prefab doesn't load: the result is null, the logged text
    // says that the resource at that path can't be loaded, and Beta stays the current scene
    // object.
    EXPECT_EQ(levels.LoadLevelGo("Delta"), nullptr);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "无法加载资源，路径为: Prefabs/Levels/Delta"));
    EXPECT_EQ(levels.CurrLevel_Go.Get(), scene);
}

TEST_F(LevelCatalogue, RemovingTheLevelSceneTwiceDestroysItOnce) {
    levels.Init();
    engine::GameObject* scene = levels.LoadLevelGo("Alpha");
    ASSERT_NE(scene, nullptr);
    levels.RemoveCurrLevelGo();
    // Called again before the next Step(), and once more below after the object is gone; both
    // calls find nothing left to remove.
    levels.RemoveCurrLevelGo();
    world.Step();
    EXPECT_FALSE(levels.CurrLevel_Go);
    EXPECT_EQ(engine::GameObject::Find("Alpha"), nullptr);
    levels.RemoveCurrLevelGo();
    world.Step();
}

TEST(LevelRecord, TextFormNamesEveryField) {
    // Designated initialisers have to follow the declaration order of the fields, so reordering
    // Level breaks the build here.
    Level level{.Id = 7,
                .Name = "L7",
                .KeySprites = "ks",
                .UsedUnLockNewLv = true,
                .Pass = false,
                .SizeType = 3,
                .InitScreen = 2,
                .NeedTime = true,
                .UnLock = true};
    EXPECT_EQ(level.ToString(),
              "Id: 7, Name: L7,KeySprites: ks,UsedUnLockNewLv: True,Pass:False,SizeType: 3,InitScreen: 2,"
              "NeedTime:True, UnLock:True");
}

TEST(LevelRecord, WrittenCatalogueReadsBackEqual) {
    std::vector<Level> levels(2);
    levels[0].Id = 1;
    levels[0].Name = "一";
    levels[0].UnLock = true;
    levels[1].Id = 2;
    levels[1].SizeType = 4;
    std::vector<Level> read;
    std::string error;
    ASSERT_TRUE(game::ParseLevels(game::WriteLevels(levels), read, error)) << error;
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].Name, "一");
    EXPECT_TRUE(read[0].UnLock);
    EXPECT_EQ(read[1].SizeType, 4);
}

}  // namespace
