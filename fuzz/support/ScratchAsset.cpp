#include "support/ScratchAsset.h"

#include <string>

#include "support/FuzzHarness.h"

namespace fuzzing {

std::filesystem::path WriteInputAsset(std::string_view bytes, std::string_view ending) {
    const std::filesystem::path file = Scratch() / (std::string(kInputPath) + std::string(ending));
    WriteScratchFile(file, bytes);
    return file;
}

}  // namespace fuzzing
