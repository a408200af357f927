// atlaspack's reading of a sheet: refused with a reason naming the file, or read.
#include <string>

#include "support/FuzzHarness.h"
#include "support/ScratchAsset.h"
#include "tools/atlaspack/AtlasSheet.h"

namespace {

constexpr const char* kReader = "atlaspack sheet";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzzing::WriteInputAsset(fuzzing::AsText(data, size), ".atlas.json");
    fuzzing::WithoutEscapingExceptions(kReader, [&] {
        std::string error;
        if (!atlaspack::ReadSheet(file, error))
            fuzzing::Require(error.starts_with(file.string()), kReader, "refused without naming the file");
    });
    return 0;
}
