// The project settings file ("ProjectSettings", its declared tags), read from an asset root of
// its own: a file that is no JSON object is logged naming it, and the built-in tags stay.
#include "engine/core/Tags.h"
#include "engine/resources/Resources.h"
#include "support/FuzzHarness.h"

namespace {

constexpr const char* kReader = "project settings";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path root = fuzzing::Scratch() / "root";
    static const bool ready =
        (std::filesystem::create_directories(root), fuzzing::SetUpHeadlessWorld(root), true);
    (void)ready;
    fuzzing::WriteScratchFile(root / "ProjectSettings.json", fuzzing::AsText(data, size));
    engine::Resources::ClearCache();
    fuzzing::WithoutEscapingExceptions(kReader, [&] {
        engine::LogCapture log;
        engine::Tags::LoadDeclared();
        for (const engine::LogLine& line : log.Lines())
            fuzzing::Require(line.message.find("ProjectSettings") != std::string::npos, kReader,
                             "an error that does not name the file: " + line.message);
        fuzzing::Require(engine::Tags::Id("Untagged") == engine::Tags::kUntagged &&
                             engine::Tags::Id("MainCamera") != engine::Tags::kUndeclared,
                         kReader, "the built-in tags were lost");
    });
    return 0;
}
