// The options of this run, from trickbox's command line. Layers above the engine read the ones
// meant for them (the game's test mode and scripted play, the desktop SDK's configuration).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct LaunchOptions {
    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1280;

    bool headless = false;
    // Quit after this many frames; 0 runs until quit.
    int frames = 0;
    std::string screenshot;
    // 0 (a phone's entry) fills the display; headless, the default size.
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    std::string language;
    std::string dataDir;
    std::string assets;
    std::string testLevel;
    std::string playScript;
    // Where to write what was played, as a solution script.
    std::string record;
    std::optional<std::uint32_t> seed;
    std::string sdkConfig;
    std::string logFile;

    // The options the running program was started with.
    static const LaunchOptions& Current();
    static void SetCurrent(const LaunchOptions& options);
};

}  // namespace engine
