// The text table of the device language: every text the screens show by key, read once per run
// from the encrypted language file "LTLocalization/" + table code (English when the language has
// none). A key the table lacks reads as "[NoDefine]" + key, so a missing text is visible, never
// empty.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace game {

class LTLocalization {
  public:
    static constexpr const char* LANGUAGE_ENGLISH = "EN";
    static constexpr const char* LANGUAGE_CHINESE = "CN";
    static constexpr const char* LANGUAGE_CHINESETRADITIONAL = "CN_HK";
    static constexpr const char* LANGUAGE_JAPANESE = "JP";
    static constexpr const char* LANGUAGE_KOREA = "KR";

    // The engine's system-language name the table was read for.
    std::string language;
    std::map<std::string, std::string> textData;

    // The text for key; the table is read on first use.
    static std::string GetText(const std::string& key);
    // Reads the table anew for the current system language.
    static void Init();
    // "CN" for "Chinese" and "ChineseSimplified", "CN_HK", "JP", "KR", otherwise "EN".
    static std::string GetLanguageAB(std::string_view language);

  private:
    void ReadData();

    static std::unique_ptr<LTLocalization> mInstance;
};

}  // namespace game
