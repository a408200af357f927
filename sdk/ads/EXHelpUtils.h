// The device language as the short code the advert layer and its messages use.
#pragma once

#include <string>

namespace game {

class EXHelpUtils {
  public:
    // "zh-cn", "zh-hk", "jp", "ko" or "en"; read anew each time.
    static std::string SystemLanguage();
    // The same from an engine language name ("ChineseSimplified", "Japanese", …).
    static std::string LanguageCode(const std::string& engineLanguage);
};

}  // namespace game
