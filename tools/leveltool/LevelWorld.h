// A level built the way the game builds it: the main scene first (the objects that level
// flowcharts call by name live there), then the level's prefab named like its catalogue entry.
// Nothing runs: no frame is stepped, so the tool sees the level as it starts.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace leveltool {

class LevelWorld {
  public:
    // Points the engine at the asset root and builds the main scene; errors are in BuildErrors().
    explicit LevelWorld(const std::filesystem::path& assetRoot);
    ~LevelWorld();
    LevelWorld(const LevelWorld&) = delete;
    LevelWorld& operator=(const LevelWorld&) = delete;

    // Removes the previous level and builds "Prefabs/Levels/<name>"; null when it does not build.
    engine::GameObject* PlaceLevel(const std::string& name);

    // The error lines logged by the last build (main scene or level).
    const std::vector<std::string>& BuildErrors() const { return buildErrors_; }
    bool MainSceneBuilt() const { return mainSceneBuilt_; }

  private:
    std::vector<std::string> buildErrors_;
    engine::GameObject* level_ = nullptr;
    bool mainSceneBuilt_ = false;
};

}  // namespace leveltool
