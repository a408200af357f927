#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

namespace {

// The demonstration scene the executable shows until the game's main scene exists: it loads
// from the shipped assets and its button changes its label through a call bound in the data.
TEST(DemoScene, LoadsAndItsButtonChangesTheLabel) {
    testing_support::TestWorld world;
    engine::EventSystem::Reset();
    engine::Platform::SetScreenSize(720, 1280);
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Scenes/Demo"));
    world.Step();
    auto* label = engine::GameObject::Find("Label")->GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "第1页 ページ1 제 12 찬");

    ASSERT_TRUE(engine::Input::InjectPointerDownOn("Start_Bt"));
    world.Step();
    ASSERT_TRUE(engine::Input::InjectPointerUpOn("Start_Bt"));
    world.Step();
    EXPECT_EQ(label->text, "你好，世界！");
    engine::EventSystem::Reset();
    engine::Platform::SetScreenSize(1080, 1920);
}

}  // namespace
