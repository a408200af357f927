// Level 3 reads the screen's shape: on screens taller than 2:1 its darkness grows to cover the
// ceiling and floor that such screens show above and below the rooms.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "flow/Flowchart.h"
#include "flow/Variable.h"
#include "game/GameTestWorld.h"
#include "support/TestPaths.h"
#include "ui/EngineTool.h"

namespace {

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
    for (const Screen& screen : screens) {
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
    engine::Platform::SetScreenSize(1080, 1920);
}

}  // namespace
