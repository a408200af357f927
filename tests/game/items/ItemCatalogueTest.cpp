/*
 * Feeds JSON text to the catalogue reader and checks the entries it yields, the numbers and names
 * of the item kinds, and the error each damaged text leaves. Damaged entries are cut from one good
 * entry by replacing a single value or dropping a single key, so each has one fault. They stand
 * second in their array, after the good entry, so one kept item shows that the reader works in
 * order and stops at the fault.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "items/ItemCatalogue.h"

namespace {

using game::ItemRef;

// Entry and Without cut this text at commas and braces. No value here may contain either, and each
// comma must be followed by exactly one space.
constexpr const char* kGood =
    R"({"ID": 7, "Name": "coin", "Sprite": "Sprites/Items", "ItemType": "wm_d4_ngt", "Description": "d", "NeedShow": true})";

TEST(ItemCatalogue, ReadsEveryEntryInFileOrder) {
    std::vector<ItemRef> items;
    const std::string text =
        std::string("[") + kGood +
        R"(, {"ID": 8, "Name": 12, "Sprite": true, "ItemType": "d_sdt", "Description": null, "NeedShow": false}])";
    ASSERT_TRUE(game::ReadItemCatalogue(text, "Jsons/Item", items));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->ID, 7);
    EXPECT_EQ(items[0]->Name, "coin");
    EXPECT_EQ(items[0]->Sprite, "Sprites/Items");
    EXPECT_EQ(items[0]->ItemType, game::ItemType::wm_d4_ngt);
    EXPECT_TRUE(items[0]->NeedShow);
    // Plain values are taken as their text.
    EXPECT_EQ(items[1]->Name, "12");
    EXPECT_EQ(items[1]->Sprite, "true");
    // A null value is accepted and gives empty text, whereas leaving the key out altogether is a
    // fault.
    EXPECT_EQ(items[1]->Description, "");
    EXPECT_EQ(items[1]->ItemType, game::ItemType::d_sdt);
}

// The digits in a name are not its number: wm_d10_px is 13, not 10. Code that casts between the
// two depends on these values staying put.
TEST(ItemCatalogue, KindNumbersAreTheBindingOnes) {
    EXPECT_EQ(static_cast<int>(game::ItemType::wm_d12_hys), 12);
    EXPECT_EQ(static_cast<int>(game::ItemType::wm_d10_px), 13);
    EXPECT_EQ(static_cast<int>(game::ItemType::wm_d21_wrj_ykq), 35);
    EXPECT_EQ(static_cast<int>(game::ItemType::wm_d30_xy), 50);
    // Every number goes to its name and back, so two kinds sharing one name would fail here.
    for (int i = 0; i < game::kItemTypeCount; ++i) {
        const auto kind = static_cast<game::ItemType>(i);
        EXPECT_EQ(game::ParseItemType(game::ItemTypeName(kind)), kind) << i;
    }
    EXPECT_FALSE(game::ParseItemType("D_SDT"));
    EXPECT_EQ(game::ItemTypeName(static_cast<game::ItemType>(51)), "");
}

// One damaged text and the error expected for it. The default of one kept entry fits an array
// whose first entry is good; the three texts that fail as a whole set it to 0.
struct BadCase {
    const char* name;
    std::string text;
    const char* message;
    // Entries read before the fault.
    std::size_t kept = 1;
};

// Gives the good entry with one value replaced. The value is raw JSON, so text must bring its own
// quotes. The cut runs from the key's colon to the next comma or brace: for "ID" and "1.5" the
// result starts with {"ID": 1.5, "Name". The key must occur in the good entry.
std::string Entry(const std::string& key, const std::string& value) {
    std::string entry = kGood;
    const std::size_t at = entry.find("\"" + key + "\"");
    const std::size_t colon = entry.find(':', at);
    const std::size_t end = entry.find_first_of(",}", colon);
    return entry.substr(0, colon + 1) + " " + value + entry.substr(end);
}

// Drops one key with its value. A key in the middle goes together with the comma and space after
// it, hence end + 2. The last key has no comma after it, so the one before it is cut instead and
// the closing brace is put back.
std::string Without(const std::string& key) {
    std::string entry = kGood;
    const std::size_t at = entry.find("\"" + key + "\"");
    const std::size_t end = entry.find_first_of(",}", at);
    const bool last = entry[end] == '}';
    return last ? entry.substr(0, entry.rfind(',', at)) + "}" : entry.substr(0, at) + entry.substr(end + 2);
}

class DamagedItemCatalogue : public ::testing::TestWithParam<BadCase> {};

// Every fault stops the reading at its entry with an error naming the file and the place; the
// good entry before it stays.
TEST_P(DamagedItemCatalogue, StopsAtTheFaultKeepingWhatCameBefore) {
    const BadCase& c = GetParam();
    // The capture has to exist before the reading starts, or the error would not be caught.
    engine::LogCapture log;
    std::vector<ItemRef> items;
    EXPECT_FALSE(game::ReadItemCatalogue(c.text, "Jsons/Item", items));
    EXPECT_EQ(items.size(), c.kept);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "item catalogue Jsons/Item"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << c.text;
}

// 1e999 is beyond the range of a double, so the parser itself rejects it. 4294967296 is 2 to the
// power of 32, one more than 32 bits can hold. The names end up in the test names, so they must be
// unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ItemFaults, DamagedItemCatalogue,
    ::testing::Values(
        BadCase{"NotJson", "[{", "not valid JSON", 0},
        BadCase{"NotAnArray", std::string(kGood), "not a JSON array", 0},
        BadCase{"HugeNumber", "[1e999]", "not valid JSON", 0},
        BadCase{"NotAnObject", std::string("[") + kGood + ", 3]", "entry [1] is not an object"},
        BadCase{"UnknownKind", std::string("[") + kGood + ", " + Entry("ItemType", "\"wm_d99\"") + "]",
                "entry [1] \"ItemType\" names no item kind"},
        BadCase{"KindByNumber", std::string("[") + kGood + ", " + Entry("ItemType", "3") + "]",
                "\"ItemType\" is not text"},
        BadCase{"IdAsText", std::string("[") + kGood + ", " + Entry("ID", "\"7\"") + "]",
                "\"ID\" is not a whole number"},
        BadCase{"IdTooWide", std::string("[") + kGood + ", " + Entry("ID", "4294967296") + "]",
                "\"ID\" is not a whole number of 32 bits"},
        BadCase{"IdFraction", std::string("[") + kGood + ", " + Entry("ID", "1.5") + "]",
                "\"ID\" is not a whole number"},
        BadCase{"NeedShowAsNumber", std::string("[") + kGood + ", " + Entry("NeedShow", "1") + "]",
                "\"NeedShow\" is not true or false"},
        BadCase{"NameAsObject", std::string("[") + kGood + ", " + Entry("Name", "{\"a\": 1}") + "]",
                "\"Name\" is not text"},
        BadCase{"MissingDescription", std::string("[") + kGood + ", " + Without("Description") + "]",
                "has no \"Description\""},
        BadCase{"MissingNeedShow", std::string("[") + kGood + ", " + Without("NeedShow") + "]",
                "has no \"NeedShow\""}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

}  // namespace
