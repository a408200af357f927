/*
 * Converts a language table between its in-memory form, JSON, and the encrypted text stored on
 * disk. Encrypt writes JSON, encrypts it with AES in ECB mode and encodes the result as Base64;
 * Decrypt undoes these steps in reverse and hands the JSON to FromJson. Each reading step can
 * fail, and then gives no table and a message in the caller's error string. No partly read table
 * is returned.
 */
#include "ui/LTLocalizationData.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/io/JsonRead.h"

namespace game {

namespace {

std::string_view WithoutBom(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    return text;
}

std::string_view Trimmed(std::string_view text) {
    // Tabs are not counted as blank, and only the two ends are trimmed; line breaks inside the
    // text stay.
    const auto blank = [](char c) { return c == '\n' || c == '\r' || c == ' '; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string LTLocalizationData::ToString() const {
    std::string text = "LanguageType:" + LanguageType;
    for (const auto& [key, value] : LanguageData) text += "\nKey:[" + key + "]|Value:[" + value + "]";
    return text;
}

std::optional<LTLocalizationData> LTLocalizationData::FromJson(std::string_view json, std::string& error) {
    // Decrypt strips a byte order mark from the outer text; this call handles one inside the JSON
    // itself.
    const std::optional<nlohmann::json> parsed = engine::json_read::Parse(WithoutBom(json), error);
    if (!parsed) return std::nullopt;
    const nlohmann::json& root = *parsed;
    if (!root.is_object()) {
        error = "the file is not a JSON object";
        return std::nullopt;
    }
    // Unknown members are refused before the known ones are read, so a misspelt name is reported
    // as such and not as a missing member.
    for (const auto& [name, value] : root.items()) {
        if (name != "LanguageType" && name != "LanguageData") {
            error =
                "unknown member \"" + name + "\" (a language file has \"LanguageType\" and \"LanguageData\")";
            return std::nullopt;
        }
    }
    LTLocalizationData data;
    const auto type = root.find("LanguageType");
    if (type == root.end() || !type->is_string()) {
        error = "\"LanguageType\" must be a string";
        return std::nullopt;
    }
    data.LanguageType = type->get<std::string>();
    const auto texts = root.find("LanguageData");
    if (texts == root.end() || !texts->is_object()) {
        error = "\"LanguageData\" must be an object of texts";
        return std::nullopt;
    }
    for (const auto& [key, text] : texts->items()) {
        // One value that is not a string rejects the whole file, not just its own entry.
        if (!text.is_string()) {
            error = "\"LanguageData\".\"" + key + "\" must be a string";
            return std::nullopt;
        }
        // The parsed object holds each key once, so emplace never meets an existing one.
        data.LanguageData.emplace(key, text.get<std::string>());
    }
    return data;
}

std::string LTLocalizationData::ToJson(int indent) const {
    // The ordered type keeps insertion order, so LanguageType is written first; the plain type
    // would sort LanguageData before it. Keys and texts must be valid UTF-8, or dump throws.
    nlohmann::ordered_json root;
    root["LanguageType"] = LanguageType;
    root["LanguageData"] = nlohmann::ordered_json::object();
    for (const auto& [key, text] : LanguageData) root["LanguageData"][key] = text;
    return root.dump(indent);
}

std::optional<std::string> LTLocalizationData::Encrypt(std::span<const unsigned char> key) const {
    const std::string plain = ToJson();
    const auto bytes = std::span(reinterpret_cast<const unsigned char*>(plain.data()), plain.size());
    const auto cipher = engine::AesEcbEncrypt(key, bytes);
    // Gives no text when the cipher reports failure; otherwise Decrypt with the same key reads the
    // result back.
    if (!cipher) return std::nullopt;
    return engine::Base64Encode(*cipher);
}

std::optional<LTLocalizationData> LTLocalizationData::Decrypt(std::string_view text,
                                                              std::span<const unsigned char> key,
                                                              std::string& error) {
    // The byte order mark goes first, because Trimmed would stop at it and leave any blanks behind
    // it.
    const auto cipher = engine::Base64Decode(Trimmed(WithoutBom(text)));
    if (!cipher) {
        error = "not Base64 text, so not a language file";
        return std::nullopt;
    }
    const auto plain = engine::AesEcbDecrypt(key, *cipher);
    if (!plain) {
        error = "does not decrypt with this key (wrong key, or a damaged file)";
        return std::nullopt;
    }
    std::string parseError;
    // The view only borrows the decrypted bytes, which live until this function returns; FromJson
    // copies the texts it keeps.
    auto data =
        FromJson(std::string_view(reinterpret_cast<const char*>(plain->data()), plain->size()), parseError);
    if (!data) {
        // A wrong key passes the padding check once in a few hundred tries; its text is noise.
        error = "decrypts to no language file (wrong key, or a damaged file): " + parseError;
        return std::nullopt;
    }
    return data;
}

}  // namespace game
