// The game's text table reading a language file: the input is tried as the file itself and, so
// that the JSON behind the cipher is reached too, as the plaintext of a file made with the build
// key. Either the table is read or the file is logged as damaged and every key shows as
// "[NoDefine]" + key; no exception leaves the reader.
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "ui/LTLocalization.h"

namespace {

const std::filesystem::path& AssetRoot() {
    static const std::filesystem::path root = [] {
        auto dir =
            std::filesystem::temp_directory_path() / ("ltlocalization-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir / "LTLocalization");
        engine::Log::SetQuiet(true);
        engine::Platform::SetLanguageOverride("English");
        engine::Resources::SetRoot(dir);
        return dir;
    }();
    return root;
}

void Fail(const char* what) {
    std::fprintf(stderr, "ltlocalization: %s\n", what);
    std::abort();
}

void ReadAsLanguageFile(std::string_view content) {
    {
        std::ofstream out(AssetRoot() / "LTLocalization/EN.txt", std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    engine::Resources::ClearCache();
    engine::LogCapture log;
    game::LTLocalization::Init();
    const bool damaged = log.Contains(engine::LogLevel::Error, "LTLocalization/EN: ");
    const std::string text = game::LTLocalization::GetText("t1");
    if (damaged && text != "[NoDefine]t1") Fail("a damaged file still gave a text");
    if (log.Lines().size() > 1) Fail("one read logged more than one line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span key(reinterpret_cast<const unsigned char*>(build::kLanguageKey), 16);
    try {
        ReadAsLanguageFile(std::string_view(reinterpret_cast<const char*>(data), size));
        const auto cipher = engine::AesEcbEncrypt(key, std::span(data, size));
        if (!cipher) Fail("the build key does not encrypt");
        ReadAsLanguageFile(engine::Base64Encode(*cipher));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ltlocalization: an exception left the reader: %s\n", e.what());
        std::abort();
    }
    return 0;
}
