// Prefab files, with the overrides of the prefab instances inside them: a prefab that cannot be
// instantiated is logged naming the file and adds nothing; one that can gives one "(Clone)" root.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneAssets.h"
#include "engine/scene/SceneLoader.h"
#include "support/FuzzHarness.h"
#include "support/ScratchAsset.h"

namespace {

constexpr const char* kReader = "prefab";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (fuzzing::SetUpHeadlessWorld(), true);
    (void)ready;
    const auto file = fuzzing::WriteInputAsset(fuzzing::AsText(data, size), engine::PrefabAsset::kEndings[0]);
    fuzzing::WithoutEscapingExceptions(kReader, [&] {
        engine::LogCapture log;
        const auto prefab = fuzzing::LoadInputAsset<engine::PrefabAsset>(kReader, file, log);
        if (!prefab) return;
        const std::size_t rootsBefore = engine::Scene::Active().Roots().size();
        const engine::GameObject* copy = engine::Instantiate(*prefab);
        if (!copy) {
            fuzzing::RequireRefusalLogged(kReader, log);
            fuzzing::Require(engine::Scene::Active().Roots().size() == rootsBefore, kReader,
                             "a refused prefab left objects behind");
            return;
        }
        fuzzing::Require(
            engine::Scene::Active().Roots().size() == rootsBefore + 1 && copy->Name().ends_with("(Clone)"),
            kReader, "an instance that is not one \"(Clone)\" root");
    });
    engine::Scene::Reset();
    return 0;
}
