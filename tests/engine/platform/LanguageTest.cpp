/*
 * Checks how locale text becomes an engine language name at three levels: a single locale string,
 * an ordered list of language and country pairs, and the environment of the running process. The
 * first two are plain tables of input and expected name. The last group shares a fixture that
 * clears the locale variables, lets a test set the ones it needs, and afterwards drops the
 * override and restores the old values, because both outlive a single test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace {

using engine::Platform;

// The rows pin what wins when parts of a locale disagree. A script beats a region: zh-Hans-HK is
// simplified although zh-HK is traditional, and zh-Hant-CN is traditional although zh_CN is
// simplified. Suffixes after "." or "@" change nothing here, nor do letter case or "-" in place of
// "_". Unrecognised text, the empty string included, gives English.
TEST(LanguageFromLocale, MapsLocalesToEngineNames) {
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_CN", "ChineseSimplified"},
        {"zh_SG.GB2312", "ChineseSimplified"},
        {"zh", "ChineseSimplified"},
        {"zh-Hans", "ChineseSimplified"},
        {"zh-Hans-HK", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_TW.Big5", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh-HK", "ChineseTraditional"},
        {"zh_MO", "ChineseTraditional"},
        {"zh-Hant", "ChineseTraditional"},
        {"zh-Hant-CN", "ChineseTraditional"},
        {"ZH_tw", "ChineseTraditional"},
        {"ja_JP.UTF-8", "Japanese"},
        {"ja", "Japanese"},
        {"ko_KR.EUC-KR", "Korean"},
        {"fr_FR@euro", "French"},
        {"fr_CA.UTF-8", "French"},
        {"de_DE", "German"},
        {"es-419", "Spanish"},
        {"pt_BR", "Portuguese"},
        {"ru_RU.KOI8-R", "Russian"},
        {"nb_NO", "Norwegian"},
        {"en_GB.UTF-8", "English"},
        {"C", "English"},
        {"C.UTF-8", "English"},
        {"POSIX", "English"},
        {"", "English"},
        {"xx_YY", "English"},
        {"Japanese", "English"},  // a name is not a locale
    };
    for (const auto& c : cases) EXPECT_EQ(Platform::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(LanguageFromPreferredLocales, FirstKnownLanguageOfTheList) {
    using Locales = std::vector<engine::PreferredLocale>;
    // An unknown entry is skipped, not read as English: xx_YY before ko_KR gives Korean, and C
    // before zh_TW gives ChineseTraditional, although C by itself maps to English above. A real
    // English entry does end the search, so en_US before ja_JP gives English. A list without a
    // match, or without entries, falls back to English.
    const struct {
        Locales locales;
        const char* language;
    } cases[] = {
        {{{"zh", "CN"}}, "ChineseSimplified"},
        {{{"zh", ""}}, "ChineseSimplified"},
        {{{"zh", "SG"}}, "ChineseSimplified"},
        {{{"zh", "TW"}}, "ChineseTraditional"},
        {{{"zh", "HK"}}, "ChineseTraditional"},
        {{{"zh", "MO"}}, "ChineseTraditional"},
        // Some systems put the script in the language.
        {{{"zh-Hant", ""}}, "ChineseTraditional"},
        {{{"zh-Hans", "HK"}}, "ChineseSimplified"},
        {{{"ja", "JP"}}, "Japanese"},
        {{{"ko", ""}}, "Korean"},
        {{{"en", "US"}, {"ja", "JP"}}, "English"},
        {{{"fr", "CA"}}, "French"},
        {{{"xx", "YY"}, {"ko", "KR"}}, "Korean"},
        {{{"C", ""}, {"zh", "TW"}}, "ChineseTraditional"},
        {{{"xx", ""}}, "English"},
        {{}, "English"},
    };
    for (const auto& c : cases) {
        std::string list;
        for (const auto& locale : c.locales)
            list += std::string(locale.language) + "_" + std::string(locale.country) + " ";
        EXPECT_EQ(Platform::LanguageFromPreferredLocales(c.locales), c.language) << list;
    }
}

// Sets the variables SDL reads its preferred locales from on Linux for one test, and puts the
// old values back.
class SystemLanguageTest : public ::testing::Test {
  protected:
    // A name's index here is also the index of its old value in saved_, so SetUp and TearDown must
    // walk the same order.
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // Copied at once, since the pointer from getenv may not survive the unsetenv below.
            // The nullopt keeps a variable that was not set apart from one set to empty text, so
            // TearDown can unset it again.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    void TearDown() override {
        // The override wins over the environment, so one left behind would decide the language in
        // later tests.
        Platform::SetLanguageOverride("");
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                ::setenv(kVariables[i], saved_[i]->c_str(), 1);
            else
                ::unsetenv(kVariables[i]);
        }
    }
    static void Set(const char* name, const char* value) { ::setenv(name, value, 1); }

  private:
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(SystemLanguageTest, FollowsSdlPreferredLocales) {
    // SetUp has removed all four variables, so this is the fallback.
    EXPECT_EQ(Platform::SystemLanguage(), "English");
    Set("LANG", "ja_JP.UTF-8");
    EXPECT_EQ(Platform::SystemLanguage(), "Japanese");
    // SDL lists LANG first, then LANGUAGE's entries.
    Set("LANGUAGE", "ko:fr");
    EXPECT_EQ(Platform::SystemLanguage(), "Japanese");
    // C names no known language, so the search moves on to LANGUAGE and takes its first entry, ko.
    Set("LANG", "C.UTF-8");
    EXPECT_EQ(Platform::SystemLanguage(), "Korean");
    Set("LANG", "zh_HK.UTF-8");
    EXPECT_EQ(Platform::SystemLanguage(), "ChineseTraditional");
    // The locale variables that SDL does not report are not read behind its back.
    Set("LC_ALL", "ko_KR.UTF-8");
    EXPECT_EQ(Platform::SystemLanguage(), "ChineseTraditional");
}

TEST_F(SystemLanguageTest, OverrideTakesEngineNamesOrLocales) {
    Set("LANG", "fr_FR.UTF-8");
    // LANG says French and no row expects French, so a row passes only if the override wins. Names
    // match in any letter case, as "chinese" shows, and locales such as zh_HK are mapped.
    const struct {
        const char* flag;
        const char* language;
    } cases[] = {
        {"Japanese", "Japanese"},        {"chinese", "Chinese"}, {"ChineseTraditional", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"}, {"ko", "Korean"},       {"English", "English"}};
    for (const auto& c : cases) {
        Platform::SetLanguageOverride(c.flag);
        EXPECT_EQ(Platform::SystemLanguage(), c.language) << c.flag;
    }
    // Empty text removes the override, and LANG decides again.
    Platform::SetLanguageOverride("");
    EXPECT_EQ(Platform::SystemLanguage(), "French");
}

TEST_F(SystemLanguageTest, UnknownOverrideWarnsAndUsesEnglish) {
    // Japanese in the environment shows that an unknown override yields English and does not fall
    // through to the system's language.
    Set("LANG", "ja_JP.UTF-8");
    engine::LogCapture log;
    Platform::SetLanguageOverride("Klingon");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Klingon"));
    EXPECT_EQ(Platform::SystemLanguage(), "English");
}

}  // namespace
