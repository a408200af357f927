// Screens of every shape: the menu opens and closes and the level select leads home on each (a
// touch off the screen fails the script), and level 3 reads the screen's shape, so that on
// screens taller than 2:1 its darkness covers the ceiling and floor they show.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "flow/Flowchart.h"
#include "flow/Variable.h"
#include "game/GameTestWorld.h"
#include "game/levels/GameProcess.h"
#include "support/TestPaths.h"
#include "ui/EngineTool.h"

namespace {

// The expected ratio is height over width, so 1080x2400 gives 2.2222. Scaling the 0.16-unit
// darkness by 130 makes it 20.8 units tall, and by 200 makes it 32.
struct Screen {
    int width, height;
    float ratio;
    float darkHeight;  // the scale of the 0.16-unit darkness
};

TEST(ScreenShapeLevel, Level3sDarknessCoversTallScreens) {
    const Screen screens[] = {{1080, 1920, 1.7778f, 130.0f},
                              {1080, 2400, 2.2222f, 200.0f},
                              {480, 1280, 2.6667f, 200.0f},
                              {1536, 2048, 1.3333f, 130.0f}};
    // The two screens above 2:1 expect 200 and the other two expect 130, so both sides of the
    // threshold are covered.
    for (const Screen& screen : screens) {
        // The size is set before the world and the level exist, so the level meets this shape from
        // its first frame. The inner scope destroys the world before the next size is set.
        engine::Platform::SetScreenSize(screen.width, screen.height);
        {
            game_test::GameTestWorld world(testing_support::AssetsDir());
            world.AddObjects(R"({"objects": [{"name": "UICanvas"}]})");
            engine::GameObject* level = game::EngineTool::InstantiateGO("Prefabs/Levels/Level3");
            ASSERT_NE(level, nullptr);
            world.Step(2);
            const auto* script = level->GetComponent<flow::Flowchart>();
            EXPECT_NEAR(script->GetVariable<flow::FloatVariable>("ScreenRatio")->value, screen.ratio, 1e-3f)
                << screen.width << "x" << screen.height;
            const engine::GameObject* dark = engine::GameObject::Find("Dark");
            ASSERT_NE(dark, nullptr);
            EXPECT_NEAR(dark->GetTransform()->LocalScale().y, screen.darkHeight, 1e-3f)
                << screen.width << "x" << screen.height;
        }
    }
    // The screen size is static and outlives the world. Without this line, later tests in the same
    // process would start on the last tablet shape.
    engine::Platform::SetScreenSize(1080, 1920);
}

// The route goes from home through the level select into level 1. There it opens the menu twice,
// once to close it and once to go home. The expected panels in between show at which station a run
// went wrong.
constexpr const char* kMenuAndBack = R"({"settings": {"AcceptUserAgreement": 1}, "steps": [
  {"wait": 0.5}, {"tap": "Start_Bt"}, {"wait": 1.0}, {"expect": {"panelOnTop": "Level_Panel"}},
  {"tap": "Level_1"}, {"wait": 0.3}, {"tap": "Level_1"}, {"wait": 1.0},
  {"tap": "XinShou_Close"}, {"wait": 1.0}, {"expect": {"panelOnTop": "Top_Panel"}},
  {"tap": "Level1/Door"}, {"wait": 0.5},
  {"tap": "Menu_Bt"}, {"wait": 0.5}, {"expect": {"panelOnTop": "CaiDan_Panel"}},
  {"tap": "CaiDan_Panel/Close_Bt"}, {"wait": 0.5}, {"expect": {"panelOnTop": "Top_Panel"}},
  {"tap": "Menu_Bt"}, {"wait": 0.5}, {"tap": "CaiDan_Panel/Home_Bt"}, {"wait": 1.0},
  {"expect": {"panelOnTop": "Home_Panel"}}]})";

// The sizes run from 16:9 landscape to a 3:8 portrait screen. Each gets its own process, and
// EXPECT lets the remaining sizes run after one fails, with the size printed beside the output.
TEST(ScreenShapes, TheMenuClosesAndEveryScreenIsLeftOnEachShape) {
    for (const char* size : {"720x1280", "1080x2400", "1536x2048", "480x1280", "1920x1080"}) {
        game_test::GameProcess game;
        const game_test::GameResult result = game.RunScript(kMenuAndBack, {"--size", size});
        EXPECT_EQ(result.exitCode, 0) << size << "\n" << result.output;
    }
}

}  // namespace
