/*
 * Starts the asynchronous load of the scene named in the scene data once the component starts. An
 * empty name is logged and loads nothing.
 */
#include "ui/Loading.h"

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "engine/scene/SceneLoader.h"

namespace game {

TB_REGISTER(Loading, engine::Component) {
    r.Field("sceneName", &Loading::sceneName);
}

void Loading::Start() {
    if (sceneName.empty()) {
        engine::Log::Error("Loading on " + Name() + " names no scene");
        return;
    }
    engine::SceneLoader::LoadSceneAsync(sceneName);
}

}  // namespace game
