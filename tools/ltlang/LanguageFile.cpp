/*
 * Converts a language file in both directions by passing through LTLocalizationData: one side
 * parses JSON and encrypts, the other decrypts and prints JSON.
 */
#include "tools/ltlang/LanguageFile.h"

#include "ui/LTLocalizationData.h"

namespace ltlang {

std::optional<std::string> EncryptLanguage(std::string_view json, std::span<const unsigned char> key,
                                           std::string& error) {
    const auto language = game::LTLocalizationData::FromJson(json, error);
    if (!language) return std::nullopt;
    auto text = language->Encrypt(key);
    // Encrypt returns no reason of its own, so its failure is put down to the key's length.
    if (!text) error = "the key must have 16 bytes";
    return text;
}

std::optional<std::string> DecryptLanguage(std::string_view text, std::span<const unsigned char> key,
                                           std::string& error) {
    const auto language = game::LTLocalizationData::Decrypt(text, key, error);
    if (!language) return std::nullopt;
    return language->ToJson(2) + "\n";
}

}  // namespace ltlang
