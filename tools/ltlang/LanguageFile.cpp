#include "tools/ltlang/LanguageFile.h"

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/io/JsonRead.h"

namespace ltlang {

namespace {

struct Language {
    std::string type;
    std::map<std::string, std::string> data;  // key order, as the game's table keeps them
};

std::string_view WithoutBom(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    return text;
}

std::optional<Language> ParseLanguage(std::string_view json, std::string& error) {
    const std::optional<nlohmann::json> parsed = engine::json_read::Parse(WithoutBom(json), error);
    if (!parsed) return std::nullopt;
    const nlohmann::json& root = *parsed;
    if (!root.is_object()) {
        error = "the file is not a JSON object";
        return std::nullopt;
    }
    for (const auto& [name, value] : root.items()) {
        if (name != "LanguageType" && name != "LanguageData") {
            error =
                "unknown member \"" + name + "\" (a language file has \"LanguageType\" and \"LanguageData\")";
            return std::nullopt;
        }
    }
    Language language;
    const auto type = root.find("LanguageType");
    if (type == root.end() || !type->is_string()) {
        error = "\"LanguageType\" must be a string";
        return std::nullopt;
    }
    language.type = type->get<std::string>();
    const auto data = root.find("LanguageData");
    if (data == root.end() || !data->is_object()) {
        error = "\"LanguageData\" must be an object of texts";
        return std::nullopt;
    }
    for (const auto& [key, text] : data->items()) {
        if (!text.is_string()) {
            error = "\"LanguageData\".\"" + key + "\" must be a string";
            return std::nullopt;
        }
        language.data.emplace(key, text.get<std::string>());
    }
    return language;
}

// The members in the order the game's record declares them.
nlohmann::ordered_json ToJson(const Language& language) {
    nlohmann::ordered_json root;
    root["LanguageType"] = language.type;
    root["LanguageData"] = nlohmann::ordered_json::object();
    for (const auto& [key, text] : language.data) root["LanguageData"][key] = text;
    return root;
}

}  // namespace

std::optional<std::string> EncryptLanguage(std::string_view json, std::span<const unsigned char> key,
                                           std::string& error) {
    const auto language = ParseLanguage(json, error);
    if (!language) return std::nullopt;
    const std::string plain = ToJson(*language).dump();
    const auto bytes = std::span(reinterpret_cast<const unsigned char*>(plain.data()), plain.size());
    const auto cipher = engine::AesEcbEncrypt(key, bytes);
    if (!cipher) {
        error = "the key must have 16 bytes";
        return std::nullopt;
    }
    return engine::Base64Encode(*cipher);
}

std::optional<std::string> DecryptLanguage(std::string_view text, std::span<const unsigned char> key,
                                           std::string& error) {
    text = WithoutBom(text);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    const auto cipher = engine::Base64Decode(text);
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
    const auto language = ParseLanguage(
        std::string_view(reinterpret_cast<const char*>(plain->data()), plain->size()), parseError);
    if (!language) {
        // A wrong key passes the padding check once in a few hundred tries; its text is noise.
        error = "decrypts to no language file (wrong key, or a damaged file): " + parseError;
        return std::nullopt;
    }
    return ToJson(*language).dump(2) + "\n";
}

}  // namespace ltlang
