#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace {

using engine::Platform;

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

// Sets the locale variables for one test and puts the old values back.
class SystemLanguageTest : public ::testing::Test {
  protected:
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    void TearDown() override {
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

TEST_F(SystemLanguageTest, FirstSetVariableOfLcAllLcMessagesLang) {
    EXPECT_EQ(Platform::SystemLanguage(), "English");
    Set("LANG", "ja_JP.UTF-8");
    EXPECT_EQ(Platform::SystemLanguage(), "Japanese");
    Set("LC_MESSAGES", "ko_KR.UTF-8");
    EXPECT_EQ(Platform::SystemLanguage(), "Korean");
    Set("LC_ALL", "zh_TW.UTF-8");
    EXPECT_EQ(Platform::SystemLanguage(), "ChineseTraditional");
    // An empty variable counts as unset.
    Set("LC_ALL", "");
    EXPECT_EQ(Platform::SystemLanguage(), "Korean");
}

TEST_F(SystemLanguageTest, OverrideTakesEngineNamesOrLocales) {
    Set("LANG", "fr_FR.UTF-8");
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
    Platform::SetLanguageOverride("");
    EXPECT_EQ(Platform::SystemLanguage(), "French");
}

TEST_F(SystemLanguageTest, UnknownOverrideWarnsAndUsesEnglish) {
    Set("LANG", "ja_JP.UTF-8");
    engine::LogCapture log;
    Platform::SetLanguageOverride("Klingon");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Klingon"));
    EXPECT_EQ(Platform::SystemLanguage(), "English");
}

}  // namespace
