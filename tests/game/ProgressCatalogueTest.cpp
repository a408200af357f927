// The working copy of a catalogue keyed by "Id", as the hint and card catalogues are: the shipped
// entries decide, the copy brings its unlocks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameTestWorld.h"
#include "engine/core/Log.h"
#include "game/ProgressCatalogue.h"

namespace {

using game::ProgressCatalogue;
using nlohmann::json;

constexpr std::string_view kBom = "\xEF\xBB\xBF";

struct Badge {
    // These defaults are what a missing or wrongly typed key leaves, so a badge without an Id gets
    // 0.
    int Id = 0;
    std::string Name;
    bool UnLock = false;
};

// Lenient on purpose, keys of the wrong kind keep their defaults: what is under test is what the
// catalogue itself refuses.
bool ParseBadges(const std::string& text, std::vector<Badge>& out, std::string& error) {
    // The false turns exceptions off: invalid text yields a discarded value, which is no array and
    // takes the error path.
    const json list = json::parse(text, nullptr, false);
    if (!list.is_array()) {
        error = "not a JSON array";
        return false;
    }
    // Filled aside and moved at the end, so out keeps its content when parsing fails.
    std::vector<Badge> badges;
    for (const json& entry : list) {
        Badge badge;
        if (entry.is_object()) {
            if (entry.contains("Id") && entry["Id"].is_number_integer()) badge.Id = entry["Id"].get<int>();
            if (entry.contains("Name") && entry["Name"].is_string())
                badge.Name = entry["Name"].get<std::string>();
            if (entry.contains("UnLock") && entry["UnLock"].is_boolean())
                badge.UnLock = entry["UnLock"].get<bool>();
        }
        // Reached for an entry that isn't an object too, such as a bare 7, which becomes a default
        // badge.
        badges.push_back(badge);
    }
    out = std::move(badges);
    return true;
}

std::string WriteBadges(const std::vector<Badge>& badges) {
    // Starts as an array, since a null json would dump as "null" for an empty list.
    json list = json::array();
    for (const Badge& badge : badges)
        list.push_back({{"Id", badge.Id}, {"Name", badge.Name}, {"UnLock", badge.UnLock}});
    return list.dump();
}

// Badge 3 ships unlocked, which lets the tests show that a saved false doesn't lock it again.
constexpr const char* kShipped = R"([{"Id": 1, "Name": "Door", "UnLock": false},
                                     {"Id": 2, "Name": "Owl", "UnLock": false},
                                     {"Id": 3, "Name": "Lamp", "UnLock": true}])";

// An asset root of its own holding the shipped "Jsons/Badge".
class BadgeCatalogue : public ::testing::Test {
  protected:
    // The members, world included, are built before this body runs, so the resource is written
    // after the world exists but before a test calls Load().
    explicit BadgeCatalogue(std::string_view shipped = kShipped) {
        std::filesystem::create_directories(root.Path() / "Jsons");
        game_test::WriteRaw(root.Path() / "Jsons" / "Badge.json", shipped);
    }
    std::filesystem::path File() const { return world.DataDir() / "Badge.json"; }
    std::vector<std::pair<int, bool>> Unlocks() const {
        std::vector<std::pair<int, bool>> unlocks;
        for (const Badge& badge : badges) unlocks.emplace_back(badge.Id, badge.UnLock);
        return unlocks;
    }

    // Comes before world, which takes its path, and so is also destroyed after it.
    testing_support::TempDir root;
    game_test::GameTestWorld world{root.Path()};
    // Entries are matched by "Id", and "UnLock" is the one key taken over from the working copy.
    // The leading slash joins fileName to the path of the data directory.
    ProgressCatalogue catalogue{{.resource = "Jsons/Badge",
                                 .fileName = "/Badge.json",
                                 .identityKey = "Id",
                                 .progressKeys = {"UnLock"}}};
    std::vector<Badge> badges;
};

TEST_F(BadgeCatalogue, FirstStartCopiesTheShippedTextAndSavesWithTheMark) {
    ASSERT_TRUE(catalogue.Load(&ParseBadges, badges));
    EXPECT_EQ(catalogue.FilePath(), File().string());
    EXPECT_EQ(game_test::ReadRaw(File()), std::string(kBom) + kShipped);
    EXPECT_EQ(Unlocks(), (std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {3, true}}));

    badges[1].UnLock = true;
    ASSERT_TRUE(catalogue.Save(WriteBadges(badges)));
    // Save() gets the text without the mark and puts the mark in front itself.
    EXPECT_EQ(game_test::ReadRaw(File()), std::string(kBom) + WriteBadges(badges));
}

TEST_F(BadgeCatalogue, LaterStartsTakeTheUnlocksOfTheCopyByIdForTheShippedEntries) {
    // Badge 4 was dropped by the update, badge 1 is new to this player.
    game_test::WriteRaw(File(), std::string(kBom) + R"([{"Id": 4, "Name": "Gone", "UnLock": true},
        {"Id": 2, "Name": "Old name", "UnLock": true}, {"Id": 3, "UnLock": false}])");
    ASSERT_TRUE(catalogue.Load(&ParseBadges, badges));
    // Badge 2 takes true from the copy; badge 3 stays true although the copy says false; badge 1
    // has no saved entry and keeps false. The old name of badge 2 isn't taken over.
    EXPECT_EQ(Unlocks(), (std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {3, true}}));
    EXPECT_EQ(badges[1].Name, "Owl");
}

struct DamagedCase {
    const char* name;
    const char* content;
};

class DamagedBadgeCopy : public BadgeCatalogue, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedBadgeCopy, IsMovedAsideAndTheShippedCatalogueUsed) {
    game_test::WriteRaw(File(), GetParam().content);
    // Load() still succeeds, because the shipped list takes the place of the damaged copy.
    ASSERT_TRUE(catalogue.Load(&ParseBadges, badges));
    EXPECT_EQ(game_test::ReadRaw(world.DataDir() / "Badge.json.bad"), GetParam().content);
    EXPECT_EQ(game_test::ReadRaw(File()), std::string(kBom) + kShipped);
    EXPECT_EQ(Unlocks(), (std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {3, true}}));
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "Badge.json"));
}

// Except for the number beyond doubles, ParseBadges reads all of these without an error, so the
// refusal comes from the catalogue. One bad entry condemns the whole copy: next to the 7, the
// valid unlock of badge 2 is dropped too. 1e999 exceeds the largest double, about 1.8e308, and is
// refused although it stands under a key that is neither identity nor progress.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedBadgeCopy,
                         ::testing::Values(DamagedCase{"NoEntry", "[]"},
                                           DamagedCase{"EntryNotAnObject",
                                                       R"([{"Id": 2, "UnLock": true}, 7])"},
                                           DamagedCase{"IdNotWhole", R"([{"Id": 2.5, "UnLock": true}])"},
                                           DamagedCase{"IdAList", R"([{"Id": [2], "UnLock": true}])"},
                                           DamagedCase{"UnlockAsNumber", R"([{"Id": 2, "UnLock": 1}])"},
                                           DamagedCase{"NumberBeyondDoubles", R"([{"Id": 2, "X": 1e999}])"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BadgeCatalogueMissing, FailsLeavingTheRecordsButKeepsAWorkingCopyUsable) {
    testing_support::TempDir emptyRoot;
    game_test::GameTestWorld world(emptyRoot.Path());
    ProgressCatalogue catalogue{{.resource = "Jsons/Badge",
                                 .fileName = "/Badge.json",
                                 .identityKey = "Id",
                                 .progressKeys = {"UnLock"}}};
    // One default badge to start with, so a failed Load() that cleared the list would show.
    std::vector<Badge> badges(1);
    EXPECT_FALSE(catalogue.Load(&ParseBadges, badges));
    EXPECT_EQ(badges.size(), 1u);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "Jsons/Badge is missing"));
    EXPECT_FALSE(std::filesystem::exists(world.DataDir() / "Badge.json"));

    // Without a shipped catalogue to merge into, the copy is all there is.
    game_test::WriteRaw(world.DataDir() / "Badge.json", R"([{"Id": 5, "UnLock": true}])");
    // The copy has no mark in front and loads all the same.
    ASSERT_TRUE(catalogue.Load(&ParseBadges, badges));
    ASSERT_EQ(badges.size(), 1u);
    // The size was 1 before as well; the Id shows that the list was replaced.
    EXPECT_EQ(badges[0].Id, 5);
    EXPECT_TRUE(badges[0].UnLock);
}

class EmptyShippedBadges : public BadgeCatalogue {
  protected:
    EmptyShippedBadges() : BadgeCatalogue("[]") {}
};

TEST_F(EmptyShippedBadges, AreNoCatalogueAndAreNotCopied) {
    // Valid JSON, yet refused: a list without entries fails the load as a missing catalogue does,
    // with its own message.
    EXPECT_FALSE(catalogue.Load(&ParseBadges, badges));
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "Jsons/Badge: holds no entry"));
    EXPECT_FALSE(std::filesystem::exists(File()));
}

}  // namespace
