// Flowcharts (variables, blocks, commands, event handlers): the input is the flowchart entry of
// level 1's prefab, put in place of the shipped one so that its references find the level's
// objects. A flowchart that cannot be read is logged naming the file and adds nothing.
#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneAssets.h"
#include "engine/scene/SceneLoader.h"
#include "support/FuzzHarness.h"
#include "support/ScratchAsset.h"

namespace {

constexpr const char* kReader = "flowchart";

const engine::PrefabAsset& Level1() {
    static const engine::PrefabAsset* level = [] {
        fuzzing::SetUpHeadlessWorld();
        const auto* prefab = engine::Resources::Load<engine::PrefabAsset>("Prefabs/Levels/Level1");
        if (!prefab) fuzzing::Fail(kReader, "the level 1 prefab does not load");
        return prefab;
    }();
    return *level;
}

// Level 1 with `entry` as its flowchart.
nlohmann::json WithFlowchart(nlohmann::json entry) {
    nlohmann::json document = *Level1().document;
    entry["type"] = "Flowchart";
    for (nlohmann::json& component : document["root"]["components"])
        if (component["type"] == "Flowchart") component = std::move(entry);
    return document;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Level1();
    nlohmann::json entry = nlohmann::json::parse(fuzzing::AsText(data, size), nullptr, false);
    // Text that is no JSON object never reaches the flowchart reader.
    if (!entry.is_object()) return 0;
    fuzzing::WithoutEscapingExceptions(kReader, [&] {
        engine::LogCapture log;
        const engine::PrefabAsset level{std::string(fuzzing::kInputPath),
                                        std::make_unique<nlohmann::json>(WithFlowchart(std::move(entry)))};
        const std::size_t rootsBefore = engine::Scene::Active().Roots().size();
        if (!engine::Instantiate(level)) {
            fuzzing::RequireRefusalLogged(kReader, log);
            fuzzing::Require(engine::Scene::Active().Roots().size() == rootsBefore, kReader,
                             "a refused flowchart left objects behind");
        }
    });
    engine::Scene::Reset();
    return 0;
}
