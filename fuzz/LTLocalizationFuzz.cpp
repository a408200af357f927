// The game's text table reading its language file: the input is tried as the file itself and,
// so that the JSON behind the cipher is reached too, as the plaintext of a file made with the
// build key. Either the table is read, or the file is logged by its path and every key shows as
// "[NoDefine]" + key; one read logs at most one line.
#include <span>
#include <string>
#include <string_view>

#include "BuildSettings.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "support/FuzzHarness.h"
#include "ui/LTLocalization.h"

namespace {

constexpr const char* kReader = "text table";

void ReadAsLanguageFile(std::string_view content) {
    fuzzing::WriteScratchFile(fuzzing::Scratch() / "LTLocalization/EN.txt", content);
    engine::Resources::ClearCache();
    engine::LogCapture log;
    game::LTLocalization::Init();
    const bool damaged = fuzzing::LoggedErrorAbout(log, "LTLocalization/EN");
    fuzzing::Require(damaged == fuzzing::LoggedError(log), kReader, "an error that names no file");
    fuzzing::Require(log.Lines().size() <= 1, kReader, "one read logged more than one line");
    if (damaged)
        fuzzing::Require(game::LTLocalization::GetText("t1") == "[NoDefine]t1", kReader,
                         "a damaged file still gave a text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        fuzzing::SetUpHeadlessWorld(fuzzing::Scratch());
        engine::Platform::SetLanguageOverride("English");
        return true;
    }();
    (void)ready;
    const std::span key(reinterpret_cast<const unsigned char*>(build::kLanguageKey), 16);
    fuzzing::WithoutEscapingExceptions(kReader, [&] {
        ReadAsLanguageFile(fuzzing::AsText(data, size));
        const auto cipher = engine::AesEcbEncrypt(key, std::span(data, size));
        fuzzing::Require(cipher.has_value(), kReader, "the build key does not encrypt");
        ReadAsLanguageFile(engine::Base64Encode(*cipher));
    });
    return 0;
}
