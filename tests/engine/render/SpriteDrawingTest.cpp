/*
 * Draws sprites into an off-screen target and reads single pixels back to check place, order,
 * colour and visibility. The fixture sets up the atlas, the screen size, the target and a main
 * camera; a case then adds sprites, calls world.Step() to draw a frame and looks at the result
 * with PixelAt. A changed field shows only after another Step. The target, the screen size and the
 * asset root are set through static calls and outlive a case, so the fixture takes down the target
 * and puts the screen size back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <SDL.h>
#include <SDL_image.h>

#include "TestPictures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "support/TestPaths.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector2;
using render_test::PixelAt;
using render_test::Rgba;

// A 100x100 screen showing two world units each way (50 pixels per unit), on black.
class SpriteDrawing : public ::testing::Test {
  protected:
    SpriteDrawing() {
        render_test::WriteTestAtlas(dir.Path());
        engine::Resources::SetRoot(dir.Path());
        // The screen size and the target must agree, because PixelAt turns y over with the screen
        // height but reads from the target's surface.
        engine::Platform::SetScreenSize(100, 100);
        engine::Graphics::CreateTarget(100, 100);
        auto* eye = engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        // The orthographic size is half the height of the view: 2 * 1 units over 100 pixels gives
        // 50 pixels per unit.
        eye->AddComponent<engine::Camera>()->orthographicSize = 1.0f;
    }
    // This body runs before the members are destroyed, so the target goes while `world` still
    // exists.
    ~SpriteDrawing() override {
        engine::Graphics::DestroyTarget();
        engine::Platform::SetScreenSize(1080, 1920);
    }

    // The object is named after its sprite, and `name` must be one that the test atlas holds. The
    // renderer is returned so that a case can change its fields before the next Step.
    engine::SpriteRenderer* AddSprite(const char* name, engine::Vector3 position, int order = 0) {
        auto* object = engine::GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = engine::Resources::Load<engine::SpriteAtlas>("Sprites/Test")->Find(name);
        renderer->sortingOrder = order;
        return renderer;
    }

    testing_support::TempDir dir;
    testing_support::TestWorld world{dir.Path()};
};

// The limits leave room for rounding and blending, yet no colour can pass two of these three
// checks. A half-bright red of 128 passes none of them.
bool IsRed(const Rgba& p) {
    return p.r > 200 && p.g < 30 && p.b < 30;
}
bool IsBlue(const Rgba& p) {
    return p.b > 200 && p.r < 30 && p.g < 30;
}
// PixelAt returns zeros for a point outside the target, which counts as black here, so the points
// asked for must lie on the screen.
bool IsBlack(const Rgba& p) {
    return p.r < 10 && p.g < 10 && p.b < 10;
}

TEST_F(SpriteDrawing, SpriteCoversItsWorldRectangle) {
    AddSprite("red", {0.5f, 0.0f, 0.0f});
    world.Step();
    // One unit wide around x = 0.5: pixels 50..100 across, 25..75 up.
    EXPECT_TRUE(IsRed(PixelAt({75, 50})));
    // This point is 2 pixels inside the lower left corner at (50, 25). The two black ones lie 3
    // pixels left of the sprite and 5 above it.
    EXPECT_TRUE(IsRed(PixelAt({52, 27})));
    EXPECT_TRUE(IsBlack(PixelAt({47, 50})));
    EXPECT_TRUE(IsBlack(PixelAt({75, 80})));
}

// Layer, order and depth for each sprite, and which of the two must be seen where they overlap.
struct OrderCase {
    int redLayer, redOrder;
    float redZ;
    int blueLayer, blueOrder;
    float blueZ;
    bool redOnTop;
};

class SpriteOrder : public SpriteDrawing, public ::testing::WithParamInterface<OrderCase> {};

// Both sprites are one unit wide and centred on the origin, so they cover the same pixels and the
// centre shows the one drawn last. Red is added first, which is why a full tie goes to blue.
TEST_P(SpriteOrder, LayerThenOrderThenFarToNear) {
    const OrderCase& c = GetParam();
    auto* red = AddSprite("red", {0.0f, 0.0f, c.redZ}, c.redOrder);
    auto* blue = AddSprite("blue", {0.0f, 0.0f, c.blueZ}, c.blueOrder);
    red->sortingLayerID = c.redLayer;
    blue->sortingLayerID = c.blueLayer;
    world.Step();
    const Rgba centre = PixelAt({50, 50});
    EXPECT_TRUE(c.redOnTop ? IsRed(centre) : IsBlue(centre));
}

// The camera stands at z = -10, so z = -1 is 9 units away and beats z = 0 at 10 units. In the last
// row red wins by layer 2 against 1, although its order of -5 is below 9 and its z of 3 is farther
// away than -3.
INSTANTIATE_TEST_SUITE_P(Cases, SpriteOrder,
                         ::testing::Values(OrderCase{0, 0, 0, 0, 0, 0, false},  // same: the later one on top
                                           OrderCase{0, 1, 0, 0, 0, 0, true},   // higher order on top
                                           OrderCase{0, 0, -1, 0, 0, 0, true},  // nearer the camera on top
                                           OrderCase{0, 0, 0, 0, 0, -1, false},
                                           OrderCase{0, 5, -1, 1, 0, 0, false},  // layer before order and z
                                           OrderCase{2, -5, 3, 1, 9, -3, true}));

TEST_F(SpriteDrawing, FlipMirrorsAboutThePivot) {
    // Four units across (25 pixels per unit). "both" is red then blue from its pivot at its
    // left edge: it spans x 0..2 units.
    engine::Camera::Main()->orthographicSize = 2.0f;
    // At 25 pixels per unit around x = 50, pixel 60 is 0.4 units, in the red half, and pixel 90 is
    // 1.6 units, in the blue half. After the flip the same distances are found at pixels 40 and
    // 10.
    auto* both = AddSprite("both", {0.0f, 0.0f, 0.0f});
    world.Step();
    EXPECT_TRUE(IsRed(PixelAt({60, 50})));
    EXPECT_TRUE(IsBlue(PixelAt({90, 50})));
    EXPECT_TRUE(IsBlack(PixelAt({40, 50})));

    both->flipX = true;
    world.Step();
    // Mirrored about x = 0: red just left of it, blue further left.
    EXPECT_TRUE(IsRed(PixelAt({40, 50})));
    EXPECT_TRUE(IsBlue(PixelAt({10, 50})));
    EXPECT_TRUE(IsBlack(PixelAt({60, 50})));
}

TEST_F(SpriteDrawing, ColourAndMaterialColourMultiply) {
    auto* red = AddSprite("red", {0.0f, 0.0f, 0.0f});
    red->color = {1.0f, 1.0f, 1.0f, 1.0f};
    // The two colours multiply per channel: 255 * 1 * 0.5 is about 128, and with both at 0.5 it is
    // 255 * 0.25, about 64. The tolerance of 3 takes up the rounding to 8 bits.
    red->materialColor = {0.5f, 1.0f, 1.0f, 1.0f};
    world.Step();
    EXPECT_NEAR(PixelAt({50, 50}).r, 128, 3);

    red->color = {0.5f, 1.0f, 1.0f, 1.0f};
    world.Step();
    EXPECT_NEAR(PixelAt({50, 50}).r, 64, 3);

    // Alpha blends over the black background.
    red->color = {1.0f, 1.0f, 1.0f, 0.5f};
    // The material colour goes back to white so that alpha alone dims the red: 255 * 0.5 over
    // black is about 128.
    red->materialColor = {1.0f, 1.0f, 1.0f, 1.0f};
    world.Step();
    EXPECT_NEAR(PixelAt({50, 50}).r, 128, 3);
}

TEST_F(SpriteDrawing, GreyMaterialDrawsInLuminance) {
    auto* red = AddSprite("red", {0.0f, 0.0f, 0.0f});
    red->material = &engine::Material::Grey();
    world.Step();
    const Rgba p = PixelAt({50, 50});
    // 255 * 0.299 is about 76, and equal channels show that no tint is left.
    EXPECT_NEAR(p.r, 76, 2);  // 0.299 of full red
    EXPECT_EQ(p.r, p.g);
    EXPECT_EQ(p.g, p.b);
}

// The decoded pixels go once the renderer has its copy; a grey copy and a new target decode again.
TEST_F(SpriteDrawing, DrawnPictureLetsGoOfItsPixelsAndDecodesAgainWhenAskedAnew) {
    auto* red = AddSprite("red", {0.0f, 0.0f, 0.0f});
    const engine::Texture& texture = *red->sprite->GetTexture();
    // Loading the atlas must not leave decoded pixels behind either; the first draw is what needs
    // them.
    EXPECT_FALSE(texture.HoldsPixels());
    world.Step();
    EXPECT_TRUE(IsRed(PixelAt({50, 50})));
    EXPECT_FALSE(texture.HoldsPixels());

    red->material = &engine::Material::Grey();
    world.Step();
    EXPECT_NEAR(PixelAt({50, 50}).r, 76, 2);
    EXPECT_EQ(PixelAt({50, 50}).g, PixelAt({50, 50}).r);
    EXPECT_FALSE(texture.HoldsPixels());

    red->material = nullptr;
    // The new target has the same size, so the same screen point can be read, but the picture has
    // to reach the renderer anew.
    engine::Graphics::CreateTarget(100, 100);
    world.Step();
    EXPECT_TRUE(IsRed(PixelAt({50, 50})));
    EXPECT_FALSE(texture.HoldsPixels());
}

// Pictures first drawn in the same frame are decoded together; one that cannot be decoded is
// reported once, draws nothing, and leaves the others drawn in that very frame.
TEST_F(SpriteDrawing, FirstFrameDrawsEveryPictureDecodedTogetherAndReportsABrokenOneOnce) {
    // A PNG header promising 32x32 pixels, then nothing a decoder can read.
    const unsigned char broken[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0,  0, 0,
                                    13,   'I', 'H', 'D', 'R',  0,    0,    0,    32, 0, 0,
                                    0,    32,  8,   6,   0,    0,    0,    1,    2,  3};
    // Binary mode keeps the line-end bytes of the header as they are on platforms that translate
    // them in text.
    std::ofstream(dir / "Sprites/Broken.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(broken), sizeof broken);
    std::ofstream(dir / "Sprites/Broken.atlas.json")
        << R"({"image": "Broken.png", "sprites": [{"name": "bad", "x": 0, "y": 0, "w": 32, "h": 32}]})";
    AddSprite("red", {-0.5f, 0.0f, 0.0f});
    AddSprite("blue", {0.5f, 0.0f, 0.0f});
    auto* bad = engine::GameObject::Create("bad")->AddComponent<engine::SpriteRenderer>();
    bad->sprite = engine::Resources::Load<engine::SpriteAtlas>("Sprites/Broken")->Find("bad");
    // The sheet itself must load, so that the fault comes up only when the picture is drawn.
    ASSERT_NE(bad->sprite, nullptr);

    world.Step();
    EXPECT_TRUE(IsRed(PixelAt({25, 50})));
    EXPECT_TRUE(IsBlue(PixelAt({75, 50})));
    // The second frame is there to catch an error that is logged again with each draw.
    world.Step();
    int reports = 0;
    for (const engine::LogLine& line : world.Log().Lines())
        reports +=
            line.level == engine::LogLevel::Error && line.message.find("Broken.png") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

// Each switch is tried with the other one on, so each must hide the sprite by itself. The final
// red check shows that the sprite could be drawn all along and was not black for some other
// reason.
TEST_F(SpriteDrawing, DisabledAndInactiveSpritesAreNotDrawn) {
    auto* red = AddSprite("red", {0.0f, 0.0f, 0.0f});
    red->SetEnabled(false);
    world.Step();
    EXPECT_TRUE(IsBlack(PixelAt({50, 50})));
    red->SetEnabled(true);
    red->GetGameObject()->SetActive(false);
    world.Step();
    EXPECT_TRUE(IsBlack(PixelAt({50, 50})));
    red->GetGameObject()->SetActive(true);
    world.Step();
    EXPECT_TRUE(IsRed(PixelAt({50, 50})));
}

}  // namespace

namespace {

// A full-screen picture from a large atlas once overflowed the software renderer's sums and
// crashed it. Square quads are blitted; turned ones are drawn as triangles, split when big.
TEST(LargeSprites, FullScreenBackdropFromABigAtlasIsDrawnWholeSquareOrTurned) {
    // This case needs a larger screen and its own atlas, so it does the fixture's setup by hand:
    // files first, then the world, the screen size, the target and the camera.
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir / "Sprites");
    engine::SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 2048, 2048, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 0, 200, 0, 255));
    IMG_SavePNG(picture.get(), (dir / "Sprites/Big.png").string().c_str());
    // The rectangle ends at 900 + 1080 = 1980 and 100 + 1920 = 2020, inside the picture of 2048.
    // No scale or pivot is given, so the corner checks below also rest on the defaults for both.
    std::ofstream(dir / "Sprites/Big.atlas.json")
        << R"({"image": "Big.png", "sprites": [{"name": "bg", "x": 900, "y": 100, "w": 1080, "h": 1920}]})";

    testing_support::TestWorld world{dir.Path()};
    engine::Platform::SetScreenSize(1080, 1920);
    ASSERT_TRUE(engine::Graphics::CreateTarget(1080, 1920));
    auto* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    // 2 * 9.6 units over 1920 pixels is 100 pixels per unit.
    eye->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
    auto* backdrop = engine::GameObject::Create("Backdrop");
    backdrop->AddComponent<engine::SpriteRenderer>()->sprite =
        engine::Resources::Load<engine::SpriteAtlas>("Sprites/Big")->Find("bg");
    world.Step();
    // The points are the centre and one 2 pixels in from each edge at every corner, so a part left
    // out at the rim would show. Green must be exactly the 200 that was filled in.
    for (const Vector2 at :
         {Vector2(2, 2), Vector2(1077, 2), Vector2(540, 960), Vector2(2, 1917), Vector2(1077, 1917)})
        EXPECT_EQ(PixelAt(at).g, 200) << at.x << "," << at.y;

    // If the sprite just fills the screen unscaled, doubling gives half extents of 1080 by 1920
    // pixels. A screen corner, 540 by 960 from the centre, lies at most 948 by 1101 along the
    // turned axes, so the sprite still covers the whole screen.
    backdrop->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    backdrop->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    world.Step();
    for (const Vector2 at : {Vector2(540, 960), Vector2(300, 600), Vector2(800, 1400)})
        EXPECT_EQ(PixelAt(at).g, 200) << at.x << "," << at.y;
    engine::Graphics::DestroyTarget();
}

}  // namespace
