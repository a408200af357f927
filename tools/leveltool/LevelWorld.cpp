/*
 * Sets up the global scene with the main scene in it and swaps levels in and out of it, one at a
 * time. Errors logged while building are kept in buildErrors_. Since the scene is shared by the
 * whole process, a second LevelWorld would reset the first one's.
 */
#include "tools/leveltool/LevelWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Tags.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneAssets.h"
#include "engine/scene/SceneLoader.h"

namespace leveltool {

namespace {

std::vector<std::string> Errors(const engine::LogCapture& capture) {
    std::vector<std::string> errors;
    for (const engine::LogLine& line : capture.Lines())
        if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
    return errors;
}

}  // namespace

LevelWorld::LevelWorld(const std::filesystem::path& assetRoot) {
    engine::Scene::Reset();
    engine::Resources::SetRoot(assetRoot);
    engine::Tags::LoadDeclared();
    engine::LogCapture capture;
    mainSceneBuilt_ = engine::SceneLoader::LoadScene("Scenes/Main");
    buildErrors_ = Errors(capture);
    // A failed build thus leaves at least one message, even if nothing was logged.
    if (!mainSceneBuilt_ && buildErrors_.empty())
        buildErrors_.push_back("Scenes/Main: the main scene does not build");
}

LevelWorld::~LevelWorld() {
    engine::Scene::Reset();
}

engine::GameObject* LevelWorld::PlaceLevel(const std::string& name) {
    // The previous level goes first, which invalidates the pointer returned for it; clearing
    // level_ makes a failed load return null.
    if (level_) engine::Scene::Active().DestroyImmediate(level_);
    level_ = nullptr;
    engine::LogCapture capture;
    const std::string path = "Prefabs/Levels/" + name;
    const auto* prefab = engine::Resources::Load<engine::PrefabAsset>(path);
    if (prefab) level_ = engine::Instantiate(*prefab);
    // Replaces the earlier errors, including those of the main scene.
    buildErrors_ = Errors(capture);
    if (!prefab && buildErrors_.empty()) buildErrors_.push_back(path + ".prefab.json: no such level file");
    if (!level_ && buildErrors_.empty())
        buildErrors_.push_back(path + ".prefab.json: the level does not build");
    // Flowcharts call the level's root by the catalogue name, as the game names the instance.
    if (level_) level_->SetName(name);
    return level_;
}

}  // namespace leveltool
