/*
 * Loads small JSON texts into four kinds of config table and checks lookup, order, duplicates and
 * refusals. On the usual path Rows or a literal gives the text, Asset writes it under a temporary
 * root and reads it back through Resources, and Init parses it into the table. Init's result alone
 * does not tell what was stored, so tests also look at the rows and the captured log. The kinds
 * differ on a repeated key: one-key tables keep the first row, two-key tables stop reading,
 * grouped tables and lists keep both rows.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/config/CCfg1GroupMgrTemplate.h"
#include "foundation/config/CCfg1KeyMgrTemplate.h"
#include "foundation/config/CCfg2KeyMgrTemplate.h"
#include "foundation/config/CCfgListMgrTemplate.h"
#include "foundation/config/TabRowFields.h"
#include "support/TestPaths.h"

namespace {

struct Row : Quenby::ITabItemWith2Key<int, int> {
    int ID = 0;
    int Sub = 0;
    std::string Info;
    int GetKey1() const override { return ID; }
    int GetKey2() const override { return Sub; }
};
QB_TAB_ROW(Row, 1, ID, Sub, Info)

struct OneKeyTable : Quenby::CCfg1KeyMgrTemplate<OneKeyTable, int, Row> {};
// Each table passes its own type to the template, and its name turns up in log lines such as
// "TwoKeyTable, already inited".
struct TwoKeyTable : Quenby::CCfg2KeyMgrTemplate<TwoKeyTable, int, int, Row> {};
struct GroupTable : Quenby::CCfg1GroupMgrTemplate<GroupTable, int, Row> {};
struct ListTable : Quenby::CCfgListMgrTemplate<ListTable, Row> {};
// Has a type of its own, because the SP() instance belongs to the type and keeps its rows after
// the test.
struct SingletonTable : Quenby::CCfg1KeyMgrTemplate<SingletonTable, int, Row> {};

// Tables read their text from JSON assets under a temporary asset root.
class ConfigTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previousRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(root_.Path());
        // Texts cached under the former root must not answer for assets of the same name here.
        engine::Resources::ClearCache();
    }
    void TearDown() override {
        engine::Resources::SetRoot(previousRoot_);
        engine::Resources::ClearCache();
    }
    // The stream is a temporary, so the file is flushed and closed at the end of that statement,
    // before LoadText opens it. Give each text in a test its own name, since Resources keeps a
    // cache.
    std::optional<std::string> Asset(const std::string& name, const std::string& text) {
        std::ofstream(root_ / (name + ".json")) << text;
        return engine::Resources::LoadText(name);
    }
    // Info records the one-based position in the list: {{5, 0}, {2, 0}, {5, 0}} gives row1, row2
    // and row3, so a test can tell which of two equal keys was kept.
    static std::string Rows(std::initializer_list<std::pair<int, int>> keys) {
        nlohmann::json rows = nlohmann::json::array();
        int line = 0;
        for (auto [id, sub] : keys)
            rows.push_back({{"ID", id}, {"Sub", sub}, {"Info", "row" + std::to_string(++line)}});
        return rows.dump();
    }
    static int CountLines(const engine::LogCapture& log, const std::string& text) {
        int count = 0;
        for (const engine::LogLine& line : log.Lines()) {
            if (line.message.find(text) != std::string::npos) ++count;
        }
        return count;
    }

    engine::LogCapture log_;

  private:
    testing_support::TempDir root_;
    std::filesystem::path previousRoot_;
};

TEST_F(ConfigTableTest, OneKeyKeepsTheFirstRowOfADuplicateKey) {
    OneKeyTable table;
    // A duplicate key is logged but does not fail the load: row 3 repeats key 5 and Init still
    // gives true.
    EXPECT_TRUE(table.Init(Asset("one", Rows({{5, 0}, {2, 0}, {5, 0}}))));
    std::vector<int> keys;
    for (const auto& [key, row] : table.ItemTable()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int>{2, 5}));
    ASSERT_NE(table.GetConfig(5), nullptr);
    EXPECT_EQ(table.GetConfig(5)->Info, "row1");
    EXPECT_EQ(table[2]->Info, "row2");
    EXPECT_EQ(CountLines(log_, "[ERROR] Failed to init TabManager:"), 1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "OneKeyTable, multi key:5, line:3"));
}

TEST_F(ConfigTableTest, OneKeyAbsentKeyGivesNone) {
    OneKeyTable table;
    ASSERT_TRUE(table.Init(Asset("one", Rows({{1, 0}}))));
    EXPECT_EQ(table.GetConfig(7), nullptr);
    EXPECT_EQ(table[7], nullptr);
    EXPECT_FALSE(table.Has(7));
    EXPECT_TRUE(table.Has(1));
}

TEST_F(ConfigTableTest, TwoKeyStopsAtARepeatedPairAndCountsAsLoaded) {
    TwoKeyTable table;
    // Row 3 repeats the pair (1, 1), so reading ends there: rows 1 and 2 stay, and (2, 1) in row 4
    // is not reached.
    EXPECT_FALSE(table.Init(Asset("two", Rows({{1, 1}, {1, 2}, {1, 1}, {2, 1}}))));
    EXPECT_TRUE(log_.Contains("multi key1:1, key2:1, line:3"));
    EXPECT_TRUE(table.Has(1, 1));
    EXPECT_TRUE(table.Has(1, 2));
    EXPECT_FALSE(table.Has(2, 1));
    EXPECT_EQ(table.GetConfig(1, 1)->Info, "row1");
    EXPECT_EQ(table(1, 2)->Info, "row2");
    EXPECT_EQ(table.GetConfig(2, 1), nullptr);
    EXPECT_EQ(table.GetGroup(2), nullptr);
    ASSERT_NE(table[1], nullptr);
    EXPECT_EQ(table[1]->size(), 2u);

    // Though Init gave false, the table counts as loaded, so a second load is refused and its row
    // is not added.
    EXPECT_FALSE(table.Init(Asset("other", Rows({{3, 3}}))));
    EXPECT_TRUE(log_.Contains("TwoKeyTable, already inited"));
    EXPECT_FALSE(table.Has(3, 3));
}

TEST_F(ConfigTableTest, GroupedRowsKeepFileOrderAndKeysAreSorted) {
    GroupTable table;
    EXPECT_TRUE(table.Init(Asset("group", Rows({{3, 0}, {1, 0}, {3, 0}}))));
    const auto* group = table.GetGroup(3);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->size(), 2u);
    EXPECT_EQ((*group)[0].Info, "row1");
    EXPECT_EQ((*group)[1].Info, "row3");
    std::vector<int> keys;
    for (const auto& [key, rows] : table.ItemTable()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int>{1, 3}));
    EXPECT_EQ(table[2], nullptr);
}

TEST_F(ConfigTableTest, ListKeepsEveryRowInOrder) {
    ListTable table;
    EXPECT_TRUE(table.Init(Asset("list", Rows({{4, 0}, {4, 0}, {1, 0}}))));
    ASSERT_EQ(table.ItemTable().size(), 3u);
    EXPECT_EQ(table[0].Info, "row1");
    // The index is a position, not a key; with three rows, 3 is the first index out of range.
    EXPECT_EQ(table[2].ID, 1);
    EXPECT_THROW(table[3], std::out_of_range);
}

TEST_F(ConfigTableTest, AnEmptyArrayLoadsNothingAndMayBeFollowedByARealLoad) {
    OneKeyTable table;
    EXPECT_TRUE(table.Init(Asset("empty", "[]")));
    EXPECT_TRUE(table.ItemTable().empty());
    // An empty load succeeds without marking the table as loaded; this load stores a row and
    // closes the table to the next one.
    EXPECT_TRUE(table.Init(Asset("one", Rows({{1, 0}}))));
    EXPECT_TRUE(table.Has(1));
    EXPECT_FALSE(table.Init(Asset("again", Rows({{2, 0}}))));
    EXPECT_TRUE(log_.Contains("OneKeyTable, already inited"));
}

TEST_F(ConfigTableTest, AMissingOrUnreadableTextFailsWithALogLine) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        const char* logged;
    };
    // The texts are written and read while this array is built, before the loop; the log is then
    // cleared for each case, so a match comes from Init.
    const Case cases[] = {
        {"no asset", engine::Resources::LoadText("Configs/missing"), "text is null"},
        {"not JSON", Asset("broken", "[{\"ID\": 1,"), "text is not JSON"},
        {"not an array", Asset("object", "{\"ID\": 1}"), "not a JSON array"},
        {"a row of the wrong shape", Asset("shape", "[{\"ID\": 1}, {\"ID\": \"two\"}]"), "row 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.Clear();
        GroupTable table;
        EXPECT_FALSE(table.Init(c.text));
        // In the last case row 1 fits, yet the bad row 2 leaves nothing in the table.
        EXPECT_TRUE(table.ItemTable().empty());
        // The message calls itself an error but is logged at Info level, so a search at Error
        // level would miss it.
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, std::string("[ERROR] Failed to init TabManager:")));
        EXPECT_TRUE(log_.Contains(c.logged));
    }
}

TEST_F(ConfigTableTest, ARowWhoseKeyOrFieldDoesNotFitIsRefusedNotCut) {
    struct Case {
        const char* name;
        const char* rows;
        const char* logged;
    };
    // Cutting would turn 1.9, 4294967297 (2^32 + 1) and true all into the ordinary key 1. The
    // number 1e999 does not fit a double, so the text is refused as JSON before a row is read.
    const Case cases[] = {
        {"fractional key", R"([{"ID": 1.9}])",
         "row 1: \"ID\": expected an integer from -2147483648 to 2147483647, found 1.9"},
        {"key beyond 32 bits", R"([{"ID": 2}, {"ID": 4294967297}])",
         "row 2: \"ID\": expected an integer from -2147483648 to 2147483647, found 4294967297"},
        {"boolean key", R"([{"ID": true}])",
         "row 1: \"ID\": expected an integer from -2147483648 to 2147483647, found true"},
        {"missing key", R"([{"Info": "no id"}])", "row 1: the key \"ID\" is missing"},
        {"huge negative key", R"([{"ID": -1e30}])",
         "row 1: \"ID\": expected an integer from -2147483648 to 2147483647, found -1e+30"},
        {"field of another kind", R"([{"ID": 1, "Info": 5}])", "row 1: \"Info\": expected a string, found 5"},
        {"row not an object", R"([{"ID": 1}, 7])", "row 2: not an object"},
        {"number beyond double", R"([{"ID": 1e999}])", "text is not JSON"},
    };
    int asset = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.Clear();
        OneKeyTable table;
        // Starts as true so that a throw, which skips the assignment, also fails the check below.
        bool loaded = true;
        EXPECT_NO_THROW(loaded = table.Init(Asset("bad" + std::to_string(++asset), c.rows)));
        EXPECT_FALSE(loaded);
        EXPECT_TRUE(table.ItemTable().empty()) << "nothing half-read";
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, std::string("[ERROR] Failed to init TabManager:")));
        // On failure the last log line is printed; the empty check is needed because back()
        // requires at least one line.
        EXPECT_TRUE(log_.Contains(c.logged)) << (log_.Lines().empty() ? "" : log_.Lines().back().message);
    }
}

TEST_F(ConfigTableTest, AConcreteTableIsASingletonReachedAsSP) {
    SingletonTable& table = SingletonTable::SP();
    EXPECT_EQ(&SingletonTable::SP(), &table);
    ASSERT_TRUE(table.Init(Asset("single", Rows({{9, 0}}))));
    EXPECT_TRUE(SingletonTable::SP().Has(9));
}

}  // namespace
