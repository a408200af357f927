// An encrypted language file (Base64 of AES-128-ECB) as ltlang decrypts it: the input is tried
// as the file itself and, so that the JSON behind the cipher is reached too, as the plaintext
// of a file made with the right key. Either it is refused with a reason or it gives JSON text.
#include <span>
#include <string>

#include "BuildSettings.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "support/FuzzHarness.h"
#include "tools/ltlang/LanguageFile.h"

namespace {

constexpr const char* kReader = "language file";

void Decrypt(std::string_view file, std::span<const unsigned char> key) {
    std::string error;
    const std::optional<std::string> json = ltlang::DecryptLanguage(file, key, error);
    fuzzing::Require(json.has_value() != !error.empty(), kReader, "a result and a reason disagree");
    if (json) fuzzing::Require(json->starts_with("{"), kReader, "decrypted to something that is no object");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span key(reinterpret_cast<const unsigned char*>(build::kLanguageKey), 16);
    fuzzing::WithoutEscapingExceptions(kReader, [&] {
        Decrypt(fuzzing::AsText(data, size), key);
        const auto cipher = engine::AesEcbEncrypt(key, std::span(data, size));
        fuzzing::Require(cipher.has_value(), kReader, "the build key does not encrypt");
        Decrypt(engine::Base64Encode(*cipher), key);
    });
    return 0;
}
