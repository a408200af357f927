// A solution script's expectation on a file of the data directory ("Level.json" at a JSON
// pointer), checked against whatever the file holds: it holds or it says what it found, and no
// file content throws out of the check.
#include <nlohmann/json.hpp>

#include "app/script/Expectations.h"
#include "engine/platform/Platform.h"
#include "support/FuzzHarness.h"

namespace {

constexpr const char* kReader = "saved file expectation";

game::ExpectStep FileStep(std::string pointer, nlohmann::json expected) {
    game::ExpectStep step;
    step.kind = game::ExpectKind::File;
    step.subject = "Level.json";
    step.pointer = std::move(pointer);
    step.expected = std::move(expected);
    return step;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (fuzzing::SetUpHeadlessWorld(), true);
    (void)ready;
    fuzzing::WriteScratchFile(std::filesystem::path(engine::Platform::PersistentDataPath()) / "Level.json",
                              fuzzing::AsText(data, size));
    static const game::ExpectStep steps[] = {FileStep("/0/Pass", true), FileStep("/1/Name", "Level2"),
                                             FileStep("", nlohmann::json::array())};
    fuzzing::WithoutEscapingExceptions(kReader, [&] {
        engine::LogCapture log;
        for (const game::ExpectStep& step : steps) {
            const std::optional<std::string> failure = game::CheckExpectation(step, log);
            fuzzing::Require(!failure || !failure->empty(), kReader,
                             "a failed expectation that says nothing");
        }
    });
    return 0;
}
