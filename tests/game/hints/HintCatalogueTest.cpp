// The hint and card catalogue texts: the records read by key, written in field order, and what a
// damaged text does.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "hints/Card.h"
#include "hints/Tip.h"

namespace {

using game::Card;
using game::Tip;

// The first entry has its keys in a mixed order. The second has an Id alone, so its level is 0,
// its picture empty and it is locked. The key TipImg is printed as SpritePath.
TEST(HintCatalogue, ReadsEveryKeyByName_MissingKeysKeepDefaults) {
    std::vector<Tip> tips;
    std::string error;
    ASSERT_TRUE(game::ParseTips(R"([{"UnLock": true, "TipImg": "tip_1", "Level": 2, "Id": 7}, {"Id": 8}])",
                                tips, error))
        << error;
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0].ToString(), "Id: 7, Level: 2, SpritePath: tip_1, UnLock:True");
    EXPECT_EQ(tips[1].ToString(), "Id: 8, Level: 0, SpritePath: , UnLock:False");
}

TEST(HintCatalogue, WritesTheKeysInFieldOrder_AndReadsBackTheSame) {
    // The values are given in field order, Id, Level, TipImg, UnLock, which is also the order of
    // the keys in the text.
    const std::vector<Tip> tips{{3, 1, "tip_1", true}};
    EXPECT_EQ(game::WriteTips(tips), R"([{"Id":3,"Level":1,"TipImg":"tip_1","UnLock":true}])");
    const std::vector<Card> cards{{2, "Good Dog", "cj_card_2", false}};
    EXPECT_EQ(game::WriteCards(cards),
              R"([{"Id":2,"Name":"Good Dog","SpritePath":"cj_card_2","UnLock":false}])");
    std::vector<Card> read;
    std::string error;
    ASSERT_TRUE(game::ParseCards(game::WriteCards(cards), read, error));
    EXPECT_EQ(read[0].ToString(), "Id: 2, Name: Good Dog, SpritePath: cj_card_2, UnLock:False");
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The error is a part of the message, not the whole of it.
struct DamagedText {
    const char* name;
    const char* text;
    const char* error;
};

class DamagedCatalogueText : public ::testing::TestWithParam<DamagedText> {};

// Both parsers get the same text, which works because Tip and Card share the keys Id and UnLock.
// The lists start with one entry, so a parser that clears or half fills its output before failing
// is caught.
TEST_P(DamagedCatalogueText, FailsWithThePlaceNamed_AndKeepsTheOldList) {
    std::vector<Tip> tips{{1, 1, "kept", false}};
    std::vector<Card> cards{{1, "kept", "", false}};
    std::string tipError;
    std::string cardError;
    EXPECT_FALSE(game::ParseTips(GetParam().text, tips, tipError));
    EXPECT_FALSE(game::ParseCards(GetParam().text, cards, cardError));
    EXPECT_NE(tipError.find(GetParam().error), std::string::npos) << tipError;
    EXPECT_NE(cardError.find(GetParam().error), std::string::npos) << cardError;
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].TipImg, "kept");
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].Name, "kept");
}

// Entries are counted from 0, so the 5 in the second place is entry 1. The wide id is 2 to the
// power of 32 plus 1 and would wrap to 1 in 32 bits; it must be refused instead. 1e999 is beyond
// the range of a double, so the JSON parser itself rejects it. The last case nests arrays where a
// number belongs.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedCatalogueText,
    ::testing::Values(DamagedText{"Truncated", R"([{"Id": 1, "Le)", "not valid JSON"},
                      DamagedText{"NotAList", R"({"Id": 1})", "not a JSON array"},
                      DamagedText{"EntryNotAnObject", R"([{"Id": 1}, 5])", "entry 1 is not an object"},
                      DamagedText{"IdIsText", R"([{"Id": "1"}])", "entry 0: \"Id\""},
                      DamagedText{"IdTooWide", R"([{"Id": 4294967297}])", "entry 0: \"Id\""},
                      DamagedText{"IdFraction", R"([{"Id": 1.5}])", "entry 0: \"Id\""},
                      DamagedText{"UnLockIsNumber", R"([{"Id": 1, "UnLock": 1}])", "\"UnLock\""},
                      DamagedText{"HugeNumber", R"([{"Id": 1e999}])", "not valid JSON"},
                      DamagedText{"DeepValue", "[{\"Id\": [[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]}]",
                                  "entry 0: \"Id\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
