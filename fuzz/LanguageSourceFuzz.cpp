// ltlang's input, the JSON source of a language file: it is refused with a reason, or encrypted
// into a file that decrypts with the same key.
#include <span>
#include <string>

#include "BuildSettings.h"
#include "support/FuzzHarness.h"
#include "tools/ltlang/LanguageFile.h"

namespace {

constexpr const char* kReader = "ltlang source";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span key(reinterpret_cast<const unsigned char*>(build::kLanguageKey), 16);
    fuzzing::WithoutEscapingExceptions(kReader, [&] {
        std::string error;
        const std::optional<std::string> file =
            ltlang::EncryptLanguage(fuzzing::AsText(data, size), key, error);
        if (!file) {
            fuzzing::Require(!error.empty(), kReader, "refused without a reason");
            return;
        }
        fuzzing::Require(ltlang::DecryptLanguage(*file, key, error).has_value(), kReader,
                         "what it encrypted does not decrypt: " + error);
    });
    return 0;
}
