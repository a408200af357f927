// The level catalogue (shipped "Jsons/Level", saved "/Level.json"): a read fails with a reason and
// leaves the caller's list alone, or gives levels that are written and read back unchanged.
#include <string>
#include <vector>

#include "game/Level.h"
#include "support/FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzzing::AsText(data, size));
    fuzzing::WithoutEscapingExceptions("level catalogue", [&] {
        std::vector<game::Level> levels(1);
        levels[0].Name = "kept";
        std::string error;
        if (!game::ParseLevels(text, levels, error)) {
            fuzzing::Require(!error.empty(), "level catalogue", "failed without a reason");
            fuzzing::Require(levels.size() == 1 && levels[0].Name == "kept", "level catalogue",
                             "a failed read changed the caller's list");
            return;
        }
        const std::string written = game::WriteLevels(levels);
        std::vector<game::Level> again;
        fuzzing::Require(game::ParseLevels(written, again, error), "level catalogue",
                         "cannot read what it wrote: " + error);
        fuzzing::Require(game::WriteLevels(again) == written, "level catalogue",
                         "written and read back, the levels changed");
    });
    return 0;
}
