/*
 * Puts fuzz input under the scratch directory and checks that a refusal was logged; both sides use
 * kInputPath, so the search matches the file written.
 */
#include "support/ScratchAsset.h"

#include <string>

#include "support/FuzzHarness.h"

namespace fuzzing {

std::filesystem::path WriteInputAsset(std::string_view bytes, std::string_view ending) {
    const std::filesystem::path file = Scratch() / (std::string(kInputPath) + std::string(ending));
    WriteScratchFile(file, bytes);
    return file;
}

void RequireRefusalLogged(std::string_view reader, const engine::LogCapture& log) {
    Require(LoggedErrorAbout(log, kInputPath), reader, "refused without an error naming the file");
}

}  // namespace fuzzing
