/*
 * Refuses a bad name or a missing facade before anything is created, then instantiates the level
 * prefab, places, names and tags it, and switches the facade to test mode only once every earlier
 * step has succeeded.
 */
#include "app/script/TestLevel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/GameFacade.h"
#include "ui/EngineTool.h"

namespace game {

bool PlaceTestLevel(std::string_view name) {
    // A level is a file directly under Prefabs/Levels/.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || name == "." || name == "..") {
        engine::Log::Error("test level: \"" + std::string(name) + "\" is no level name");
        return false;
    }
    // Looked up before the level is built, so a scene without a facade is refused with nothing
    // added to it.
    GameFacade* facade = GameFacade::Instance();
    if (!facade) {
        engine::Log::Error("test level: the scene has no game facade");
        return false;
    }
    engine::GameObject* level = EngineTool::InstantiateGO("Prefabs/Levels/" + std::string(name));
    if (!level) return false;
    level->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
    level->SetName(std::string(name));
    if (!level->SetTag("Level")) {
        engine::Log::Error("test level: the tag \"Level\" is not declared");
        return false;
    }
    facade->IsTest = true;
    engine::Log::Info("test level " + std::string(name));
    return true;
}

}  // namespace game
