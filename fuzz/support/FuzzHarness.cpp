/*
 * Gives fuzz harnesses a quiet engine world, a per-process place for input files and one way to
 * report a broken contract. Scratch creates its directory on first use, and both the written
 * inputs and the world's persistent data go under it. Fail prints the reader and the broken rule,
 * then aborts.
 */
#include "support/FuzzHarness.h"

#include <unistd.h>
#include <fstream>

#include "engine/core/Scene.h"
#include "engine/core/StandardHooks.h"
#include "engine/core/Tags.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"

namespace fuzzing {
namespace {

struct ScratchDirectory {
    ScratchDirectory()
        : path(std::filesystem::temp_directory_path() / ("trickbox-fuzz-" + std::to_string(::getpid()))) {
        // A leftover directory from an earlier process with the same id is emptied first.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchDirectory() {
        // The error_code overload keeps a failed removal from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

}  // namespace

std::filesystem::path ShippedAssets() {
    return TRICKBOX_ASSETS_DIR;
}

const std::filesystem::path& Scratch() {
    // Built on the first call and destroyed at normal exit; an abort from Fail runs no
    // destructors, so the files then stay on disk.
    static const ScratchDirectory directory;
    return directory.path;
}

void WriteScratchFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail("harness", "cannot write " + file.string());
}

void SetUpHeadlessWorld(const std::filesystem::path& assetRoot) {
    engine::Log::SetQuiet(true);
    engine::InstallStandardHooks();
    engine::Scene::Reset();
    engine::Resources::SetRoot(assetRoot);
    // Whatever a reader or a woken component saves stays in the scratch directory.
    engine::Platform::SetPersistentDataPath(Scratch() / "persistent");
    engine::Tags::LoadDeclared();
}

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

void Fail(std::string_view reader, std::string_view broken) {
    // A string_view need not end in a null, so the lengths are passed explicitly.
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(reader.size()), reader.data(),
                 static_cast<int>(broken.size()), broken.data());
    std::abort();
}

bool LoggedError(const engine::LogCapture& log) {
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Error) return true;
    return false;
}

bool LoggedErrorAbout(const engine::LogCapture& log, std::string_view subject) {
    return log.Contains(engine::LogLevel::Error, subject);
}

}  // namespace fuzzing
