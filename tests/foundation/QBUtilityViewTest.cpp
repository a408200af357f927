/*
 * Checks the QBUtility calls that deal with rendering and input: the order of sprite renderers,
 * touch state, UI hit tests and saving a texture as JPEG. Pointer events are injected first and
 * take effect through a world step, so each input check follows the pattern inject, step, ask. The
 * UI test also needs a camera and a laid-out canvas before the first event. The saved picture is
 * loaded again through SDL_image, so its size and colour are checked as well as the return value.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "foundation/utility/QBUtility.h"
#include "support/TestPaths.h"
#include "support/TestWorld.h"

namespace {

using Quenby::QBUtility;

class QBUtilityViewTest : public ::testing::Test {
  protected:
    // Builds an object with the three values the comparison looks at; z is set as a world
    // position.
    engine::SpriteRenderer* MakeRenderer(int layer, int order, float z) {
        auto* renderer = engine::GameObject::Create("r")->AddComponent<engine::SpriteRenderer>();
        renderer->sortingLayerID = layer;
        renderer->sortingOrder = order;
        renderer->GetTransform()->SetPosition({0.0f, 0.0f, z});
        return renderer;
    }

    testing_support::TestWorld world_;
};

TEST_F(QBUtilityViewTest, RendererSortingByLayerThenOrderThenZ) {
    struct Case {
        const char* name;
        int layerA, orderA;
        float zA;
        int layerB, orderB;
        float zB;
        int sign;
    };
    // In the first two rows the order values point the other way from the layers, and in the third
    // z opposes the order, so a comparison that ranks the keys wrongly gets the wrong sign.
    const Case cases[] = {
        {"lower layer first, whatever the order", 0, 9, 5.0f, 1, 0, 0.0f, -1},
        {"higher layer", 2, 0, 0.0f, 1, 9, 0.0f, 1},
        {"same layer, lower order", 1, 1, 9.0f, 1, 2, 0.0f, -1},
        {"same layer and order, smaller z", 1, 1, -1.0f, 1, 1, 2.0f, -1},
        {"same layer and order, larger z", 1, 1, 3.0f, 1, 1, 2.0f, 1},
        {"all equal", 1, 1, 2.0f, 1, 1, 2.0f, 0},
    };
    for (const Case& c : cases) {
        const auto* a = MakeRenderer(c.layerA, c.orderA, c.zA);
        const auto* b = MakeRenderer(c.layerB, c.orderB, c.zB);
        const int result = QBUtility::RenederSorting(*a, *b);
        // Reduces the result to -1, 0 or 1, because just the sign matters: 5 gives 1 - 0 = 1 and
        // -3 gives 0 - 1 = -1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.name;
    }
}

TEST_F(QBUtilityViewTest, InputDownOnlyInTheFrameTheFirstTouchBegins) {
    EXPECT_EQ(QBUtility::InputDown(), -1);
    // A pointer id other than 0 shows that the call returns the id itself and not a flag or an
    // index.
    engine::Input::InjectPointerDown({100.0f, 100.0f}, 3);
    world_.Step();
    EXPECT_EQ(QBUtility::InputDown(), 3);
    engine::Input::InjectPointerMove({140.0f, 100.0f}, 3);
    world_.Step();
    EXPECT_EQ(QBUtility::InputDown(), -1) << "moving, not just begun";
    engine::Input::InjectPointerUp({140.0f, 100.0f}, 3);
    // Two steps, so the check is not made in the very frame in which the release arrives.
    world_.Step(2);
    EXPECT_EQ(QBUtility::InputDown(), -1);
}

TEST_F(QBUtilityViewTest, PointerOverUiElementAsksTheEventSystem) {
    // The event system is reached through static calls and is not part of the fixture, so it is
    // reset both before and after the test.
    engine::EventSystem::Reset();
    engine::Platform::SetScreenSize(1080, 1920);
    auto* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    eye->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
    auto* root = engine::GameObject::Create("UICanvas", nullptr, true);
    // The reference resolution equals the screen size, so one canvas unit is one pixel. The
    // centred panel of 400 by 400 then covers x from 340 to 740 and y from 760 to 1160.
    root->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080.0f, 1920.0f};
    root->AddComponent<engine::Canvas>();
    auto* panel = engine::GameObject::Create("Panel", root->GetTransform(), true);
    dynamic_cast<engine::RectTransform*>(panel->GetTransform())->sizeDelta = {400.0f, 400.0f};
    panel->AddComponent<engine::Image>();
    // Lays out the canvas now, so the panel has its size before the first pointer event is tested
    // against it.
    engine::Canvas::ForceUpdateCanvases();

    // The screen centre lies on the panel; a corner does not.
    engine::Input::InjectPointerDown({540.0f, 960.0f}, 0);
    world_.Step();
    EXPECT_TRUE(QBUtility::IsPointerOverUIElement(0));
    engine::Input::InjectPointerMove({10.0f, 10.0f}, 0);
    world_.Step();
    EXPECT_FALSE(QBUtility::IsPointerOverUIElement(0));
    engine::Input::InjectPointerUp({10.0f, 10.0f}, 0);
    world_.Step(2);
    engine::EventSystem::Reset();
}

TEST_F(QBUtilityViewTest, SaveJpgWritesTheTextureAndReportsFailures) {
    engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_NE(surface, nullptr);
    // A single flat colour leaves no detail for JPEG compression to blur, so a pixel can be
    // compared closely afterwards.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 200, 40, 20, 255));
    // The surface is moved into the texture and is empty from here on, which is why the size is
    // later checked against plain numbers.
    const auto texture = engine::Texture::FromSurface(std::move(surface), "red");

    testing_support::TempDir dir;
    const std::string path = (dir / "shot.jpg").string();
    // A file already stands at the path, so saving has to replace its content; leftover text at
    // the start would keep the picture from loading.
    std::ofstream(path) << "old content";
    ASSERT_TRUE(QBUtility::SaveJPG(path, *texture));

    engine::SurfacePtr back(IMG_Load(path.c_str()));
    ASSERT_NE(back, nullptr) << IMG_GetError();
    EXPECT_EQ(back->w, 16);
    EXPECT_EQ(back->h, 8);
    // On a little-endian machine this format lies in memory as red, green, blue, alpha, so bytes 0
    // to 2 below are the colour in that order.
    engine::SurfacePtr rgba(SDL_ConvertSurfaceFormat(back.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    // Picks row 4, column 8, inside the 16 by 8 picture. The pitch is the row length in bytes, and
    // each pixel takes 4.
    const auto* pixel = static_cast<const unsigned char*>(rgba->pixels) + rgba->pitch * 4 + 4 * 8;
    // Quality 100 keeps a flat colour within a step or two.
    EXPECT_NEAR(pixel[0], 200, 3);
    EXPECT_NEAR(pixel[1], 40, 3);
    EXPECT_NEAR(pixel[2], 20, 3);

    // The directory "missing" was never created, so the file cannot be opened; the call must
    // return false and log an error that names the file.
    EXPECT_FALSE(QBUtility::SaveJPG((dir / "missing" / "shot.jpg").string(), *texture));
    EXPECT_TRUE(world_.Log().Contains(engine::LogLevel::Error, "shot.jpg"));
}

}  // namespace
