// Every level of the shipped catalogue has a solution script for its win and its loss, and the
// built game plays each one headless from the home screen of a fresh run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "game/GameTestWorld.h"
#include "game/levels/GameProcess.h"

namespace game_test {
namespace {

constexpr const char* kBom = "\xEF\xBB\xBF";

struct Solution {
    std::string level;
    std::string outcome;  // "win" or "lose"
    std::string size;     // the screen, "WxH"
    std::filesystem::path Script() const {
        return testing_support::AssetsDir() / "Solutions" / (level + "." + outcome + ".json");
    }
};

void PrintTo(const Solution& solution, std::ostream* out) {
    *out << solution.level << "." << solution.outcome << " at " << solution.size;
}

std::string ShippedCatalogueText() {
    return engine::Files::ReadText(testing_support::AssetsDir() / "Jsons/Level.json").value_or("");
}

std::vector<Solution> AllSolutions() {
    std::vector<Solution> all;
    const nlohmann::json catalogue = nlohmann::json::parse(ShippedCatalogueText(), nullptr, false);
    if (!catalogue.is_array()) return all;
    // Phones of 9:16 and 9:20, a 3:4 tablet, a narrow 480x1280 screen and a landscape window
    // (the portrait game between bars).
    for (const char* size : {"1080x1920", "720x1280", "1080x2400", "1536x2048", "480x1280", "1920x1080"})
        for (const nlohmann::json& entry : catalogue)
            for (const char* outcome : {"win", "lose"})
                all.push_back({entry.value("Name", std::string()), outcome, size});
    return all;
}

class SolutionScript : public ::testing::TestWithParam<Solution> {};

TEST_P(SolutionScript, PassesOnAFreshRun) {
    const Solution& solution = GetParam();
    ASSERT_TRUE(std::filesystem::is_regular_file(solution.Script())) << solution.Script() << " is missing";
    GameProcess game;
    const GameResult result =
        game.Run({"--size", solution.size, "--play-script", solution.Script().string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find(": passed"), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(ShippedCatalogue, SolutionScript, ::testing::ValuesIn(AllSolutions()),
                         [](const ::testing::TestParamInfo<Solution>& info) {
                             return info.param.level + "_" + info.param.outcome + "_" + info.param.size;
                         });

TEST(SolutionScripts, CoverTheWholeCatalogue) {
    // Eighteen shipped levels, two scripts each, on six screens; an unreadable catalogue would make
    // the table empty.
    EXPECT_EQ(AllSolutions().size(), 216u);
}

// What the first level's two roads leave in the data directory.
class FirstLevelProgress : public ::testing::Test {
  protected:
    std::string Script(const char* outcome) const {
        return (testing_support::AssetsDir() / "Solutions" / (std::string("Level1.") + outcome + ".json"))
            .string();
    }
    std::string CatalogueFile() const { return ReadRaw(game_.DataDir() / "Level.json"); }

    GameProcess game_;
};

TEST_F(FirstLevelProgress, AWinIsSavedWithAByteOrderMarkAndReadOnTheNextStart) {
    const GameResult win = game_.Run({"--play-script", Script("win")});
    ASSERT_EQ(win.exitCode, 0) << win.output;
    const std::string saved = CatalogueFile();
    ASSERT_EQ(saved.substr(0, 3), kBom);
    const nlohmann::json levels = nlohmann::json::parse(saved.substr(3));
    EXPECT_EQ(levels[0]["Pass"], true);
    EXPECT_EQ(levels[1]["UnLock"], true);
    EXPECT_EQ(levels[2]["UnLock"], false);

    // A later start keeps the progress and the settings the player changed.
    const GameResult again = game_.RunScript(R"({"settings": {"_Volume": 0.25}, "steps": [
        {"wait": 0.2},
        {"expect": {"file": "Level.json", "path": "/0/Pass", "equals": true}},
        {"expect": {"file": "Level.json", "path": "/1/UnLock", "equals": true}},
        {"expect": {"setting": "_Volume", "equals": 0.25}},
        {"expect": {"setting": "_BGVolume", "equals": 0.4}}]})");
    EXPECT_EQ(again.exitCode, 0) << again.output;
}

TEST_F(FirstLevelProgress, ALossLeavesTheFirstStartCopyAsItWas) {
    const GameResult lose = game_.Run({"--play-script", Script("lose")});
    ASSERT_EQ(lose.exitCode, 0) << lose.output;
    EXPECT_EQ(CatalogueFile(), kBom + ShippedCatalogueText());
}

}  // namespace
}  // namespace game_test
