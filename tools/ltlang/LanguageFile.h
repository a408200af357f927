// A language file of the game: the JSON of one language's texts ({"LanguageType": code,
// "LanguageData": {key: text}}) as UTF-8, encrypted with AES-128-ECB and PKCS#7 padding,
// written as Base64 text.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ltlang {

// The Base64 text of a language file made from its JSON source; empty, with the reason in
// error, when the source is not such JSON. The key has 16 bytes.
std::optional<std::string> EncryptLanguage(std::string_view json, std::span<const unsigned char> key,
                                           std::string& error);

// The JSON of a language file (indented, keys in order, ending with a line break); empty,
// with the reason in error, when it does not decrypt with the key to such JSON.
std::optional<std::string> DecryptLanguage(std::string_view text, std::span<const unsigned char> key,
                                           std::string& error);

}  // namespace ltlang
