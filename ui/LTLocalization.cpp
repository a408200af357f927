/*
 * Looks up screen texts by key in one shared table, which the first GetText call builds. Init
 * picks the system language, and ReadData loads the matching file, decrypts it and takes over its
 * map. Failures along the way are logged and leave the map empty, so look-ups still answer.
 */
#include "ui/LTLocalization.h"

#include <span>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "ui/LTLocalizationData.h"

namespace game {

std::unique_ptr<LTLocalization> LTLocalization::mInstance;

std::string LTLocalization::GetText(const std::string& key) {
    if (!mInstance) Init();
    const auto found = mInstance->textData.find(key);
    if (found == mInstance->textData.end()) return "[NoDefine]" + key;
    return found->second;
}

void LTLocalization::Init() {
    auto table = std::make_unique<LTLocalization>();
    table->language = engine::Platform::SystemLanguage();
    table->ReadData();
    // Installed only after reading, and even when reading failed, so GetText does not try the file
    // again on each call. Calling Init again replaces the whole table.
    mInstance = std::move(table);
}

std::string LTLocalization::GetLanguageAB(std::string_view language) {
    if (language == "Chinese" || language == "ChineseSimplified") return LANGUAGE_CHINESE;
    if (language == "ChineseTraditional") return LANGUAGE_CHINESETRADITIONAL;
    if (language == "Japanese") return LANGUAGE_JAPANESE;
    if (language == "Korean") return LANGUAGE_KOREA;
    return LANGUAGE_ENGLISH;
}

void LTLocalization::ReadData() {
    std::string path = std::string("LTLocalization/") + GetLanguageAB(language);
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        // The path is changed along with the text, so an error logged below names the file that
        // was really read.
        path = std::string("LTLocalization/") + LANGUAGE_ENGLISH;
        text = engine::Resources::LoadText(path);
    }
    if (!text) {
        engine::Log::Error("未检测到语言配置文件");
        return;
    }
    const std::string_view key = build::kLanguageKey;
    std::string error;
    auto data = LTLocalizationData::Decrypt(
        *text, std::span(reinterpret_cast<const unsigned char*>(key.data()), key.size()), error);
    // A damaged file leaves the table empty: every text then shows its key, and play goes on.
    if (!data) {
        engine::Log::Error(path + ": " + error);
        return;
    }
    textData = std::move(data->LanguageData);
}

}  // namespace game
