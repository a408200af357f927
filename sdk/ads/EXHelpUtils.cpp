/*
 * Maps the engine's language name to a short code by exact, case-sensitive comparison; plain
 * "Chinese" counts as simplified, and a name that is not listed, or is empty, gives "en".
 */
#include "sdk/ads/EXHelpUtils.h"

#include "engine/platform/Platform.h"

namespace game {

std::string EXHelpUtils::SystemLanguage() {
    return LanguageCode(engine::Platform::SystemLanguage());
}

std::string EXHelpUtils::LanguageCode(const std::string& engineLanguage) {
    if (engineLanguage == "Chinese" || engineLanguage == "ChineseSimplified") return "zh-cn";
    if (engineLanguage == "ChineseTraditional") return "zh-hk";
    // "jp", not "ja": the advert configuration's own code.
    if (engineLanguage == "Japanese") return "jp";
    if (engineLanguage == "Korean") return "ko";
    return "en";
}

}  // namespace game
