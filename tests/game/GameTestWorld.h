// A fresh game world for one test: the game fixtures as asset root (or another), an empty data
// directory as the persistent data path, an open settings store, a new panel stack, and the
// device language set. Everything is put back on destruction.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "support/TestPaths.h"
#include "support/TestWorld.h"

namespace game_test {

std::filesystem::path FixturesDir();

// Drops every cached asset before the world is built, so fixtures of other roots never leak in.
struct FreshAssetCache {
    FreshAssetCache();
};

class GameTestWorld {
  public:
    explicit GameTestWorld(const std::filesystem::path& assetRoot = FixturesDir(),
                           std::string_view language = "English");
    ~GameTestWorld();
    GameTestWorld(const GameTestWorld&) = delete;
    GameTestWorld& operator=(const GameTestWorld&) = delete;

    testing_support::TestWorld& World() { return world_; }
    engine::LogCapture& Log() { return world_.Log(); }
    const std::filesystem::path& DataDir() const { return dataDir_.Path(); }
    void Step(int frames = 1) { world_.Step(frames); }
    void StepSeconds(float seconds) { world_.StepSeconds(seconds); }

    // Builds the objects of a scene document ({"objects": [...]}); fails the test on bad data.
    void AddObjects(const std::string& sceneJson);

  private:
    FreshAssetCache cache_;
    testing_support::TestWorld world_;
    testing_support::TempDir dataDir_;
};

// The file's bytes as text, byte-order mark included.
std::string ReadRaw(const std::filesystem::path& path);
void WriteRaw(const std::filesystem::path& path, std::string_view bytes);

}  // namespace game_test
