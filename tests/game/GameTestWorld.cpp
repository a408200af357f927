/*
 * Puts the engine's global state into a known condition for one test and clears it again
 * afterwards. The asset cache, language, data path, settings store and panel stack are
 * process-wide, so two of these worlds must not be alive at once.
 */
#include "GameTestWorld.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/settings/SettingsStore.h"
#include "ui/UIManager.h"

namespace game_test {

std::filesystem::path FixturesDir() {
    return testing_support::SourceDir() / "tests/game/fixtures";
}

FreshAssetCache::FreshAssetCache() {
    engine::Resources::ClearCache();
}

GameTestWorld::GameTestWorld(const std::filesystem::path& assetRoot, std::string_view language)
    : world_(assetRoot) {
    engine::Platform::SetLanguageOverride(language);
    engine::Platform::SetPersistentDataPath(dataDir_.Path());
    engine::SettingsStore::Open(dataDir_.Path());
    game::UIManager::ResetInstance();
}

// The body runs before the members are destroyed, so the settings store is closed while its data
// directory and the engine world still exist.
GameTestWorld::~GameTestWorld() {
    game::UIManager::ResetInstance();
    engine::Scene::Reset();
    engine::SettingsStore::Close();
    engine::Platform::SetPersistentDataPath({});
    engine::Platform::SetLanguageOverride("");
    engine::Resources::ClearCache();
}

void GameTestWorld::AddObjects(const std::string& sceneJson) {
    // Malformed JSON throws here and does not reach the assertion.
    const nlohmann::json scene = nlohmann::json::parse(sceneJson);
    // The lambda runs only on failure and adds the captured log to the message.
    ASSERT_TRUE(engine::SceneLoader::AddObjects(scene, "fixture.scene.json")) << [this] {
        std::string lines;
        for (const engine::LogLine& line : Log().Lines()) lines += line.message + "\n";
        return lines;
    }();
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadRaw(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteRaw(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace game_test
