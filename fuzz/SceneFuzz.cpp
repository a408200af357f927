// Scene files: a scene that cannot be built is logged naming the file and adds nothing to the
// running scene; one that can is built whole (every component awake) and then torn down.
#include "engine/core/Scene.h"
#include "engine/scene/SceneAssets.h"
#include "engine/scene/SceneLoader.h"
#include "support/FuzzHarness.h"
#include "support/ScratchAsset.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* kReader = "scene";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (fuzzing::SetUpHeadlessWorld(), true);
    (void)ready;
    const auto file = fuzzing::WriteInputAsset(fuzzing::AsText(data, size), engine::SceneAsset::kEndings[0]);
    fuzzing::WithoutEscapingExceptions(kReader, [&] {
        engine::LogCapture log;
        const auto scene = fuzzing::LoadInputAsset<engine::SceneAsset>(kReader, file, log);
        if (!scene) return;
        const std::size_t rootsBefore = engine::Scene::Active().Roots().size();
        if (!engine::SceneLoader::AddObjects(*scene->document, scene->path)) {
            fuzzing::RequireRefusalLogged(kReader, log);
            fuzzing::Require(engine::Scene::Active().Roots().size() == rootsBefore, kReader,
                             "a refused scene left objects behind");
        }
    });
    engine::Scene::Reset();
    return 0;
}
