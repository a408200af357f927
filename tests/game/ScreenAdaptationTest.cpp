/*
 * Tests how the game fits its interface and camera to the shape of the screen, how Flowchart
 * commands read the screen size, and how Level11Mgr starts Flowchart blocks by name. A screen test
 * fixes the platform size first, then builds a world from JSON text and checks what ScreenMgr has
 * worked out by the time AddObjects returns; the canvas width alone needs a stepped frame. The
 * screen size lives outside the world, so a ScreenSize guard holds it for one scope and must be
 * declared before the world.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Messages.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "flow/Flowchart.h"
#include "flow/Menu.h"
#include "flow/Variable.h"
#include "minigames/Level11Mgr.h"
#include "minigames/ScreenMgr.h"
#include "minigames/ScreenProperty.h"

namespace {

using game::ScreenMgr;

// Puts the default screen back for the tests after this one.
struct ScreenSize {
    ScreenSize(int width, int height) { engine::Platform::SetScreenSize(width, height); }
    ~ScreenSize() { engine::Platform::SetScreenSize(1080, 1920); }
};

// The mode is pasted between the quotes as it stands, so it must need no JSON escaping. The scaler
// starts at a match of 0.5 and the camera at a size of 5, which no test using this stage expects,
// so a ScreenMgr that changed nothing would fail.
std::string Stage(const char* mode) {
    return std::string(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
       "components": [{"type": "Camera", "orthographicSize": 5}]},
      {"name": "UICanvas", "id": "canvas", "rect": {"size": [1080, 1920]}, "components": [
        {"type": "Canvas"},
        {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5},
        {"type": "ScreenMgr", "canvasScaler": {"ref": "canvas", "component": "CanvasScaler"},
         "mScreenAdaptationEnum": ")") +
           mode + R"("}]}
    ]})";
}

// The shape is height over width, compared with the reference 1920 / 1080 = 1.778. FixHeight
// matches the height (1) up to and including that ratio and the width (0) on taller screens;
// FixWidth gives 0 in both of its cases. The UI scale is the reference side over the matched
// screen side: 480x1280 has ratio 2.667, so the width counts and 1080 / 480 = 2.25. The camera
// size is 1920 / 200 = 9.6 when the height is matched, otherwise ratio * 1080 / 200, here 14.4.
TEST(ScreenMgr, MatchesWidthOrHeightByTheScreensShape) {
    struct Case {
        int width, height;
        const char* mode;
        float match, uiScale, cameraSize;
    } cases[] = {
        {1080, 1800, "FixHeight", 1, 1920.0f / 1800.0f, 9.6f},
        {1080, 2340, "FixHeight", 0, 1.0f, 2340.0f / 1080.0f * 1080.0f / 200.0f},
        {720, 1280, "FixHeight", 1, 1.5f, 9.6f},  // exactly the reference shape: height
        {1080, 2400, "FixHeight", 0, 1.0f, 12.0f},
        {480, 1280, "FixHeight", 0, 2.25f, 14.4f},
        {1536, 2048, "FixHeight", 1, 1920.0f / 2048.0f, 9.6f},
        {1000, 1000, "FixHeight", 1, 1.92f, 9.6f},  // square: a = 1
        {1080, 1800, "FixWidth", 0, 1.0f, 1800.0f / 1080.0f * 1080.0f / 200.0f},
        {1000, 1000, "FixWidth", 0, 1.08f, 5.4f},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.mode;
        // Declared before the world, so the size is in place when the objects load and goes back
        // only after the world is destroyed. This holds too when the ASSERT below leaves the test
        // early.
        ScreenSize screen(c.width, c.height);
        game_test::GameTestWorld world;
        world.AddObjects(Stage(c.mode));
        const ScreenMgr* manager = ScreenMgr::Instance.Get();
        ASSERT_NE(manager, nullptr) << name;
        EXPECT_EQ(manager->GetMatchWidthOrHeight(), c.match) << name;
        EXPECT_NEAR(manager->UIScale(), c.uiScale, 1e-4f) << name;
        EXPECT_NEAR(manager->m_CameraSize, c.cameraSize, 1e-4f) << name;
        EXPECT_NEAR(engine::Camera::Main()->orthographicSize, c.cameraSize, 1e-4f) << name;
        EXPECT_EQ(engine::Platform::ScreenWidth(), c.width) << name << ": a portrait screen is used whole";
    }
}

// The expected width is the screen width times the UI scale: 720 * 1.5 = 1080 and 1536 * 0.9375 =
// 1440 where the height is matched, while 1080x2400 matches the width and keeps 1080. Code that
// reads CanvasWidth earlier gets 0.
TEST(ScreenMgr, KnowsTheCanvasWidthFromTheEndOfTheFirstFrame) {
    const std::pair<int, int> screens[] = {{720, 1280}, {1080, 2400}, {1536, 2048}};
    const float widths[] = {1080.0f, 1080.0f, 1440.0f};
    for (int i = 0; i < 3; ++i) {
        ScreenSize screen(screens[i].first, screens[i].second);
        game_test::GameTestWorld world;
        world.AddObjects(Stage("FixHeight"));
        EXPECT_EQ(ScreenMgr::Instance->CanvasWidth, 0.0f) << "not known before the first frame ends";
        world.Step();
        EXPECT_NEAR(ScreenMgr::Instance->CanvasWidth, widths[i], 0.01f) << screens[i].first;
    }
}

TEST(ScreenMgr, ALandscapeWindowShowsThePortraitGameWholeBetweenBars) {
    ScreenSize screen(1920, 1080);
    game_test::GameTestWorld world;
    world.AddObjects(Stage("FixHeight"));
    // The game keeps the full height of 1080 and takes 1080 * 9 / 16 = 607.5, rounded to 608, as
    // its width. The bars share the rest: (1920 - 608) / 2 = 656 on the left.
    EXPECT_EQ(engine::Platform::ScreenWidth(), 608);
    EXPECT_EQ(engine::Platform::ScreenHeight(), 1080);
    EXPECT_EQ(engine::Platform::ScreenLeft(), 656);
    EXPECT_EQ(engine::Platform::WindowWidth(), 1920);
    // The ratio is 1080 / 608 = 1.776, just under the reference 1.778, so the height is matched.
    EXPECT_EQ(ScreenMgr::Instance->GetMatchWidthOrHeight(), 1.0f);
    EXPECT_NEAR(ScreenMgr::Instance->m_CameraSize, 9.6f, 1e-4f);
    world.Step();
    // 608 * 1920 / 1080 = 1080.9: rounding to whole pixels moves the width off 1080, hence the
    // tolerance of 2.
    EXPECT_NEAR(ScreenMgr::Instance->CanvasWidth, 1080.0f, 2.0f) << "the reference width, not stretched";
}

TEST(ScreenMgr, WithoutACanvasScalerLogsAndLeavesTheCameraAlone) {
    ScreenSize screen(1080, 2400);
    game_test::GameTestWorld world;
    world.AddObjects(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 5}]},
      {"name": "Bare", "rect": {}, "components": [{"type": "ScreenMgr"}]}]})");
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "Bare has no CanvasScaler"));
    // With a scaler, a 1080x2400 screen would give 2400 / 200 = 12, so 5 shows the camera was not
    // touched.
    EXPECT_EQ(engine::Camera::Main()->orthographicSize, 5.0f);
}

class ScreenPropertyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Read and Write both end by setting S to "done", which shows that the commands before it
        // let the block go on. Wrong hands the command a String variable, which it does not
        // accept.
        world.AddObjects(R"({"objects": [{"name": "Script", "components": [{"type": "Flowchart",
          "variables": [{"type": "Integer", "key": "W", "value": 0}, {"type": "Integer", "key": "H", "value": 0},
                        {"type": "Float", "key": "R", "value": 0}, {"type": "String", "key": "S", "value": ""}],
          "blocks": [
            {"name": "Read", "commands": [
              {"type": "ScreenProperty", "property": "Width", "inOutVar": "W"},
              {"type": "ScreenProperty", "property": "Hight", "inOutVar": "H"},
              {"type": "ScreenProperty", "property": "WidthHightRatio", "inOutVar": "R"},
              {"type": "SetVariable", "variable": "S", "value": "done"}]},
            {"name": "Write", "commands": [
              {"type": "ScreenProperty", "getOrSet": "Set", "property": "Width", "inOutVar": "W"},
              {"type": "ScreenProperty", "getOrSet": "Set", "property": "Hight", "inOutVar": "H"},
              {"type": "ScreenProperty", "getOrSet": "Set", "property": "WidthHightRatio", "inOutVar": "R"},
              {"type": "SetVariable", "variable": "S", "value": "done"}]},
            {"name": "Wrong", "commands": [{"type": "ScreenProperty", "inOutVar": "S"}]}]}]}]})");
        script = engine::GameObject::Find("Script")->GetComponent<flow::Flowchart>();
    }
    // Members are built in this order and destroyed in reverse, so the size is set before the
    // world exists and restored after it is gone.
    ScreenSize screen{1080, 1920};
    game_test::GameTestWorld world;
    flow::Flowchart* script = nullptr;
};

TEST_F(ScreenPropertyTest, ReadsWidthHeightAndHeightOverWidthAndGoesOn) {
    ASSERT_TRUE(script->ExecuteBlock("Read"));
    EXPECT_EQ(script->GetIntegerVariable("W"), 1080);
    EXPECT_EQ(script->GetIntegerVariable("H"), 1920);
    // Despite the property's name, the value is height over width: 1920 / 1080.
    EXPECT_NEAR(script->GetVariable<flow::FloatVariable>("R")->value, 1.7778f, 1e-4f);
    EXPECT_EQ(script->GetVariable<flow::StringVariable>("S")->value, "done");
}

TEST_F(ScreenPropertyTest, RefusesToSetAnyPropertyWithAWarningAndGoesOn) {
    ASSERT_TRUE(script->ExecuteBlock("Write"));
    for (const char* warning :
         {"Cannot Set Screen.width, it is read only", "Cannot Set Screen.height, it is read only",
          "Cannot Set Screen.widthHightRatio, it is read only"})
        EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Warning, warning)) << warning;
    // W keeps its starting 0; a Set that read the screen instead would have left 1080 here.
    EXPECT_EQ(script->GetIntegerVariable("W"), 0);
    EXPECT_EQ(script->GetVariable<flow::StringVariable>("S")->value, "done");
}

TEST_F(ScreenPropertyTest, SummarisesItsReadOrNamesAMissingVariable) {
    const auto summary = [&](const char* block, int index) {
        return script->FindBlock(block)->CommandAt(index)->GetSummary();
    };
    // The commands in Read leave out getOrSet, so Get is the default.
    EXPECT_EQ(summary("Read", 0), "Get Width");
    EXPECT_EQ(summary("Read", 2), "Get WidthHightRatio");
    EXPECT_EQ(summary("Write", 1), "Set Hight");
    EXPECT_EQ(summary("Wrong", 0), "Error: no variable set to push or pull data to or from");
    const flow::MenuEntry* menu = flow::Menu::Find("ScreenProperty");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->category, "Screen");
}

TEST(Level11Mgr, StartsBlocksByNameAndLogsAMissingOne) {
    game_test::GameTestWorld world;
    world.AddObjects(R"({"objects": [{"name": "Level11", "id": "fc", "components": [
      {"type": "Flowchart", "variables": [{"type": "Integer", "key": "N", "value": 0}],
       "blocks": [{"name": "Ring", "commands": [{"type": "SetVariable", "variable": "N", "value": 7}]}]},
      {"type": "Level11Mgr", "Flowchart": {"ref": "fc", "component": "Flowchart"}}]}]})");
    engine::GameObject* level = engine::GameObject::Find("Level11");
    // The message reaches the method by its name, with the string as argument. The block has run
    // when the call returns, as N is read without a step in between.
    engine::SendMessage(level, "BlockStartExecution", std::string("Ring"));
    EXPECT_EQ(level->GetComponent<flow::Flowchart>()->GetIntegerVariable("N"), 7);
    level->GetComponent<game::Level11Mgr>()->BlockStartExecution("Nowhere");
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "没找到BlockNowhere"));
}

}  // namespace
