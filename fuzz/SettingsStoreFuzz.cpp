// The settings store's file: a damaged file is logged, moved aside (never left to be overwritten)
// and the store starts empty; a file that loads can be saved and read back.
#include "engine/settings/SettingsStore.h"
#include "support/FuzzHarness.h"

namespace {

constexpr const char* kReader = "settings store";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (engine::Log::SetQuiet(true), true);
    (void)ready;
    const std::filesystem::path directory = fuzzing::Scratch() / "data";
    std::filesystem::remove_all(directory);
    const std::filesystem::path file = directory / engine::SettingsStore::kFileName;
    fuzzing::WriteScratchFile(file, fuzzing::AsText(data, size));
    fuzzing::WithoutEscapingExceptions(kReader, [&] {
        engine::LogCapture log;
        engine::SettingsStore::Open(directory);
        if (fuzzing::LoggedError(log)) {
            fuzzing::Require(std::filesystem::exists(directory / "settings.json.bad"), kReader,
                             "a damaged file was not moved aside");
            fuzzing::Require(!engine::SettingsStore::HasKey("FuzzProbe"), kReader,
                             "a damaged file left values behind");
        }
        engine::SettingsStore::SetInt("FuzzProbe", 7);
        fuzzing::Require(engine::SettingsStore::Save(), kReader, "what was read cannot be saved");
        engine::SettingsStore::Close();

        log.Clear();
        engine::SettingsStore::Open(directory);
        fuzzing::Require(!fuzzing::LoggedError(log), kReader, "what was saved does not read back");
        fuzzing::Require(engine::SettingsStore::GetInt("FuzzProbe") == 7, kReader, "a saved value was lost");
        engine::SettingsStore::Close();
    });
    return 0;
}
