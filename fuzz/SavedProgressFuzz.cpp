// A saved catalogue's progress merged into the shipped level catalogue: it fails with a reason,
// or gives exactly the shipped levels, in their order, with nothing but progress changed.
#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "game/Level.h"
#include "game/LevelSystem.h"
#include "game/ProgressCatalogue.h"
#include "support/FuzzHarness.h"

namespace {

constexpr const char* kReader = "saved progress";

// The three progress keys are the same fields that the harness lets rise below; the other fields
// it compares must stay equal to the shipped ones.
const game::ProgressCatalogue::Kind kLevels{.resource = game::LevelSystem::kCatalogueResource,
                                            .fileName = game::LevelSystem::kCatalogueFileName,
                                            .identityKey = "Name",
                                            .progressKeys = {"UnLock", "Pass", "UsedUnLockNewLv"}};

// Used only on texts that must parse, the shipped catalogue and a merged one, so a parse failure
// here is a finding. The raw input never comes through here, since it may rightly be refused.
std::vector<game::Level> Read(const std::string& text) {
    std::vector<game::Level> levels;
    std::string error;
    fuzzing::Require(game::ParseLevels(text, levels, error), kReader,
                     "the merged catalogue is unreadable: " + error);
    return levels;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both statics are filled on the first input and reused for later ones; the text comes first
    // because the levels are parsed from it.
    static const std::string shipped =
        engine::Files::ReadText(fuzzing::ShippedAssets() / "Jsons/Level.json").value_or("");
    static const std::vector<game::Level> shippedLevels = Read(shipped);
    const std::string saved(fuzzing::AsText(data, size));
    fuzzing::WithoutEscapingExceptions(kReader, [&] {
        std::string error;
        const std::optional<std::string> merged = game::MergeProgress(shipped, saved, kLevels, error);
        if (!merged) {
            fuzzing::Require(!error.empty(), kReader, "failed without a reason");
            return;
        }
        const std::vector<game::Level> levels = Read(*merged);
        // The count is checked before the loop because positions in the merged list index
        // shippedLevels, and a longer list would run past its end.
        fuzzing::Require(levels.size() == shippedLevels.size(), kReader, "the shipped levels were not kept");
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const game::Level& level = levels[i];
            const game::Level& original = shippedLevels[i];
            // Comparing by position also covers the order: two differing levels that swapped
            // places fail here.
            fuzzing::Require(
                level.Id == original.Id && level.Name == original.Name &&
                    level.SizeType == original.SizeType && level.InitScreen == original.InitScreen &&
                    level.NeedTime == original.NeedTime && level.KeySprites == original.KeySprites,
                kReader, "more than progress changed");
            // Progress may rise but not fall: a shipped 0 may become 1, but a shipped 1 must not
            // come back as 0, whatever the save says.
            fuzzing::Require(level.UnLock >= original.UnLock && level.Pass >= original.Pass &&
                                 level.UsedUnLockNewLv >= original.UsedUnLockNewLv,
                             kReader, "progress went back");
        }
    });
    return 0;
}
