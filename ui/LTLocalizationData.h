// The texts of one language, and the language file that carries them: the JSON
// {"LanguageType": code, "LanguageData": {key: text}} as UTF-8, encrypted with AES-128-ECB and
// PKCS#7 padding, written as Base64 text. The game reads these files; ltlang writes them.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

struct LTLocalizationData {
    std::string LanguageType;
    // Key to text, in key order.
    std::map<std::string, std::string> LanguageData;

    // "LanguageType:" + type, then "\nKey:[key]|Value:[text]" for every key in order.
    std::string ToString() const;

    // The record of a JSON source (a UTF-8 byte-order mark is allowed); empty, with the reason
    // in error, when the text is not exactly such an object.
    static std::optional<LTLocalizationData> FromJson(std::string_view json, std::string& error);
    // The JSON of the record, members in declaration order; indent < 0 gives one line.
    std::string ToJson(int indent = -1) const;

    // A language file's text; empty when the key does not have 16 bytes.
    std::optional<std::string> Encrypt(std::span<const unsigned char> key) const;
    // The record of a language file (surrounding line breaks allowed); empty, with the reason in
    // error, when it is no Base64, does not decrypt with the key or decrypts to no such JSON.
    static std::optional<LTLocalizationData> Decrypt(std::string_view text,
                                                     std::span<const unsigned char> key, std::string& error);
};

}  // namespace game
