/*
 * Tests the choice of language table, the reading of encrypted language files and the shipped
 * tables themselves. Most tests write small files into a temporary asset root, build a game world
 * on that root with a device language, call Init and look texts up. The files object is declared
 * before the world, so the directory outlives the world that reads from it. The data class is also
 * tested directly, for its JSON rules and its round trip through encryption.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <span>
#include <string>

#include "BuildSettings.h"
#include "GameTestWorld.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "support/TestPaths.h"
#include "ui/LTLocalization.h"
#include "ui/LTLocalizationData.h"

namespace {

using game::LTLocalization;
using game::LTLocalizationData;

// A view without a copy, so the text has to outlive the span.
std::span<const unsigned char> Bytes(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// An asset root holding language files made with the build key.
class LanguageFiles {
  public:
    // WriteRaw creates no directories and reports no failure, so without this the language files
    // would silently be absent.
    LanguageFiles() { std::filesystem::create_directories(dir_ / "LTLocalization"); }
    void Add(const std::string& code, const std::map<std::string, std::string>& texts) {
        Write(code, *LTLocalizationData{code, texts}.Encrypt(Bytes(build::kLanguageKey)));
    }
    // Stores the content exactly as given, which lets a test plant damaged files.
    void Write(const std::string& code, std::string_view content) {
        game_test::WriteRaw(dir_ / "LTLocalization" / (code + ".txt"), content);
    }
    const std::filesystem::path& Root() const { return dir_.Path(); }

  private:
    testing_support::TempDir dir_;
};

TEST(LTLocalization, GroupsTheEngineLanguagesIntoFiveTables) {
    const std::pair<const char*, const char*> cases[] = {{"Chinese", "CN"},
                                                         {"ChineseSimplified", "CN"},
                                                         {"ChineseTraditional", "CN_HK"},
                                                         {"Japanese", "JP"},
                                                         {"Korean", "KR"},
                                                         {"English", "EN"},
                                                         {"French", "EN"},
                                                         {"", "EN"},
                                                         {"chinese", "EN"},
                                                         {"ChineseTraditionalX", "EN"}};
    // The names are matched whole and with their case: "chinese" and "ChineseTraditionalX" both
    // end up with the English table, as an empty name does.
    for (const auto& [language, code] : cases)
        EXPECT_EQ(LTLocalization::GetLanguageAB(language), code) << language;
}

TEST(LTLocalization, ReadsTheTableOfTheDeviceLanguage) {
    LanguageFiles files;
    // The English text for the same key differs, so reading the wrong table would show.
    files.Add("EN", {{"t1", "It is too dark."}});
    files.Add("CN_HK", {{"t1", "太黑了。"}, {"2", "別碰鬧鐘！"}});
    game_test::GameTestWorld world(files.Root(), "ChineseTraditional");
    LTLocalization::Init();
    EXPECT_EQ(LTLocalization::GetText("t1"), "太黑了。");
    EXPECT_EQ(LTLocalization::GetText("2"), "別碰鬧鐘！");
    EXPECT_EQ(LTLocalization::GetText("abc"), "[NoDefine]abc");
}

// Korean maps to KR, which has no file here. A missing file is an expected case: English is used
// and no error is logged.
TEST(LTLocalization, FallsBackToEnglishWhenTheLanguageHasNoFile) {
    LanguageFiles files;
    files.Add("EN", {{"t1", "It is too dark."}});
    game_test::GameTestWorld world(files.Root(), "Korean");
    LTLocalization::Init();
    EXPECT_EQ(LTLocalization::GetText("t1"), "It is too dark.");
    // An empty search text is found in every message, so this asks for no error lines at all.
    EXPECT_FALSE(world.Log().Contains(engine::LogLevel::Error, ""));
}

TEST(LTLocalization, WithoutAnyFileLogsOnceAndShowsEveryKey) {
    LanguageFiles files;
    game_test::GameTestWorld world(files.Root(), "Japanese");
    LTLocalization::Init();
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "未检测到语言配置文件"));
    // Removes the error that Init logged, so that lines found later can come only from the
    // lookups.
    world.Log().Clear();
    EXPECT_EQ(LTLocalization::GetText("t1"), "[NoDefine]t1");
    EXPECT_EQ(LTLocalization::GetText("t1"), "[NoDefine]t1");
    EXPECT_TRUE(world.Log().Lines().empty()) << "the table is read once, not on every lookup";
}

TEST(LTLocalization, ADamagedOrWronglyKeyedFileIsLoggedWithItsPathAndPlayGoesOn) {
    const std::string wrongKey =
        *LTLocalizationData{"CN", {{"t1", "太黑了。"}}}.Encrypt(Bytes("0123456789abcdef"));
    // A group with three padding signs is not valid Base64, so this fails at decoding although the
    // part before it is sound.
    const std::string notJson =
        *LTLocalizationData{"CN", {{"t1", "x"}}}.Encrypt(Bytes(build::kLanguageKey)) + "A===";
    struct Case {
        const char* what;
        std::string content;
        const char* reason;
    } cases[] = {
        {"wrong key", wrongKey, "wrong key"},
        {"not Base64", "this is not a language file", "not Base64"},
        {"cut short", wrongKey.substr(0, 20), "does not decrypt"},
        {"trailing junk", notJson, "not Base64"},
        {"empty", "", "does not decrypt"},
    };
    // Each case has its own files and world, so neither cached assets nor log lines carry over.
    // The cut text keeps 20 characters, five whole Base64 groups or 15 bytes, and so passes
    // decoding and fails at decryption. The empty file likewise gets as far as decryption.
    for (const Case& c : cases) {
        LanguageFiles files;
        files.Add("EN", {{"t1", "It is too dark."}});
        files.Write("CN", c.content);
        game_test::GameTestWorld world(files.Root(), "ChineseSimplified");
        LTLocalization::Init();
        EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "LTLocalization/CN: ")) << c.what;
        EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, c.reason)) << c.what;
        // The English file does hold t1, yet the key marker is shown: the fallback is for a
        // language without a file, not for one whose file cannot be read.
        EXPECT_EQ(LTLocalization::GetText("t1"), "[NoDefine]t1") << c.what;
    }
}

// The rows cover wrong shape, wrong types, an extra member and broken syntax. The number 1e999 is
// too large for a double, so the JSON library reports out_of_range where the cut-off document
// gives a parse error.
TEST(LTLocalizationData, RejectsJsonThatIsNoLanguageFile) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([1, 2])", "not a JSON object"},
        {R"({"LanguageType": 5, "LanguageData": {}})", "\"LanguageType\" must be a string"},
        {R"({"LanguageType": "EN"})", "\"LanguageData\" must be an object"},
        {R"({"LanguageType": "EN", "LanguageData": {"t1": 1e999}})", "out_of_range"},
        {R"({"LanguageType": "EN", "LanguageData": {"t1": ["a"]}})",
         "\"LanguageData\".\"t1\" must be a string"},
        {R"({"LanguageType": "EN", "LanguageData": {}, "Extra": 1})", "unknown member \"Extra\""},
        {R"({"LanguageType": "EN", )", "parse error"},
    };
    for (const auto& [json, message] : cases) {
        std::string error;
        EXPECT_FALSE(LTLocalizationData::FromJson(json, error)) << json;
        EXPECT_NE(error.find(message), std::string::npos) << json << " gave " << error;
    }
}

TEST(LTLocalizationData, RoundTripsThroughTheFileAndPrintsKeysInOrder) {
    // The keys are given out of order and come back as 1, q"k, t2. The quote and the line break
    // have to survive the JSON inside the file, while ToString prints them unescaped.
    const LTLocalizationData data{"JP", {{"t2", "犬の大好物は？"}, {"1", "ランプ"}, {"q\"k", "a\nb"}}};
    std::string error;
    // The added line break must be tolerated, as a text file may well end with one.
    const auto back = LTLocalizationData::Decrypt(*data.Encrypt(Bytes(build::kLanguageKey)) + "\n",
                                                  Bytes(build::kLanguageKey), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->LanguageType, "JP");
    EXPECT_EQ(back->LanguageData, data.LanguageData);
    EXPECT_EQ(data.ToString(),
              "LanguageType:JP\nKey:[1]|Value:[ランプ]\nKey:[q\"k]|Value:[a\nb]"
              "\nKey:[t2]|Value:[犬の大好物は？]");
}

// Every shipped table decrypts with the build key, names its own code and translates every
// English key (a text equal to the English one would be an untranslated copy).
TEST(LTLocalization, ShippedTablesTranslateEveryEnglishKey) {
    game_test::GameTestWorld world(testing_support::AssetsDir(), "English");
    // On failure this records the error and returns an empty table, so the remaining languages are
    // still checked.
    const auto open = [](const std::string& code) {
        std::string error;
        const auto text = engine::Resources::LoadText("LTLocalization/" + code);
        auto table =
            text ? LTLocalizationData::Decrypt(*text, Bytes(build::kLanguageKey), error) : std::nullopt;
        EXPECT_TRUE(table) << code << ": " << error;
        return table.value_or(LTLocalizationData{});
    };
    const LTLocalizationData english = open("EN");
    // With an empty English table the loop over its keys would check nothing and the test would
    // pass.
    ASSERT_FALSE(english.LanguageData.empty());
    for (const char* language : {"ChineseSimplified", "ChineseTraditional", "Japanese", "Korean"}) {
        const std::string code = LTLocalization::GetLanguageAB(language);
        const LTLocalizationData table = open(code);
        EXPECT_EQ(table.LanguageType, code);
        // The language changes inside a running world, so Init has to load the table again for
        // each one.
        engine::Platform::SetLanguageOverride(language);
        LTLocalization::Init();
        for (const auto& [key, text] : english.LanguageData) {
            // A lookup that returned the English text, through a fallback or an untranslated copy,
            // fails here. The next check is still needed, because the marker text for a missing
            // key differs from the English text too.
            EXPECT_NE(LTLocalization::GetText(key), text) << code << " " << key;
            EXPECT_FALSE(LTLocalization::GetText(key).starts_with("[NoDefine]")) << code << " lacks " << key;
        }
        // The loop has found every English key, so equal sizes mean that the table holds no
        // others.
        EXPECT_EQ(table.LanguageData.size(), english.LanguageData.size())
            << code << " has keys English lacks";
    }
    EXPECT_FALSE(world.Log().Contains(engine::LogLevel::Error, ""));
}

}  // namespace
