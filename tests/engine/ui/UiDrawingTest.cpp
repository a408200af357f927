/*
 * Draws small UI scenes into an offscreen target and reads pixels back to check order, colour,
 * fading, clipping, mesh changes and text. The fixture writes a test atlas once, builds a scene on
 * it and then creates the target; a case adds nodes, steps the world so that a frame is drawn, and
 * samples pixels at canvas points converted by ScreenOf. A change to a node shows in the pixels
 * only after another step. The last case runs outside the fixture, without a target, to show that
 * text is then not rasterised.
 */
#include <gtest/gtest.h>

#include "../render/TestPictures.h"
#include "UiTestScene.h"
#include "engine/core/RectTransform.h"
#include "engine/reflect/Register.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "support/TestPaths.h"

namespace ui_drawing_test {

using engine::Vector2;
using render_test::PixelAt;
using render_test::Rgba;

// Mirrors its graphic horizontally about the centre of the node's rectangle.
class Mirror : public engine::Component, public engine::IMeshModifier {
    TB_COMPONENT(Mirror)
  public:
    // Only positions change, so the texture coordinates travel with their vertices and the picture
    // flips. With a centre at 50, a vertex at 20 moves to 80. The node must have a RectTransform,
    // as the cast result is used directly.
    void ModifyMesh(std::vector<engine::UIVertex>& triangles) override {
        const float centre = dynamic_cast<engine::RectTransform*>(GetTransform())->GetRect().Center().x;
        for (engine::UIVertex& v : triangles) v.position.x = 2.0f * centre - v.position.x;
    }
};
TB_REGISTER(Mirror, engine::Component) {}

// The colour checks leave a margin on each channel, so slight blending or rounding does not fail a
// case.
bool IsRed(const Rgba& p) {
    return p.r > 200 && p.g < 30 && p.b < 30;
}
bool IsBlue(const Rgba& p) {
    return p.b > 200 && p.r < 30 && p.g < 30;
}
bool IsBlack(const Rgba& p) {
    return p.r < 10 && p.g < 10 && p.b < 10;
}

// A 216x384 screen (a fifth of the reference): one canvas unit is 0.2 pixels.
class UiDrawing : public ::testing::Test {
  protected:
    // The members are initialised before this body runs, so the scene has already set the 216 by
    // 384 screen when the target is created. On the way out the order reverses: the target is
    // destroyed while the scene still exists.
    UiDrawing() { engine::Graphics::CreateTarget(216, 384); }
    ~UiDrawing() override { engine::Graphics::DestroyTarget(); }

    static testing_support::TempDir& Dir() {
        static testing_support::TempDir dir;
        // A static initialiser runs once, so the atlas is written for the first test and shared by
        // the later ones. The comma expression only serves to give the flag a value, and dir must
        // be declared first because the path comes from it.
        static bool written = (render_test::WriteTestAtlas(dir.Path()), true);
        (void)written;
        return dir;
    }
    const engine::Sprite* SpriteNamed(const char* name) {
        return engine::Resources::Load<engine::SpriteAtlas>("Sprites/Test")->Find(name);
    }

    // Calling Dir() here makes sure the atlas is on disk before the scene takes the folder as its
    // asset root.
    ui_test::UiTestScene scene{{.screenWidth = 216, .screenHeight = 384, .assetRoot = Dir().Path()}};
    Vector2 centre = scene.ScreenOf({0.0f, 0.0f});
};

TEST_F(UiDrawing, UiDrawsOverTheWorld) {
    auto* backdrop = engine::GameObject::Create("Backdrop");
    backdrop->GetTransform()->SetLocalScale({30.0f, 30.0f, 1.0f});
    backdrop->AddComponent<engine::SpriteRenderer>()->sprite = SpriteNamed("red");
    auto* image = scene.AddImage("Panel", {0.0f, 0.0f}, {200.0f, 200.0f});
    image->sprite = SpriteNamed("blue");
    scene.world.Step();
    EXPECT_TRUE(IsBlue(PixelAt(centre)));
    // The panel ends 100 units from the centre, so at 300 units, 60 pixels to the right, the
    // backdrop shows.
    EXPECT_TRUE(IsRed(PixelAt(scene.ScreenOf({300.0f, 0.0f}))));
}

TEST_F(UiDrawing, ImageWithoutSpriteIsAPlainColourAndGroupsFadeIt) {
    auto* image = scene.AddImage("Mask", {0.0f, 0.0f}, {400.0f, 400.0f});
    image->color = {0.0f, 1.0f, 0.0f, 1.0f};
    scene.world.Step();
    EXPECT_GT(PixelAt(centre).g, 250);

    auto* group = image->GetGameObject()->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.5f;
    scene.world.Step();
    // Half of 255 over black is about 128. With the outer group also at 0.5 the alpha is 0.25,
    // which gives about 64.
    EXPECT_NEAR(PixelAt(centre).g, 128, 3);

    // Alpha multiplies down the tree.
    auto* outer = scene.canvas->GetGameObject()->AddComponent<engine::CanvasGroup>();
    outer->alpha = 0.5f;
    scene.world.Step();
    EXPECT_NEAR(PixelAt(centre).g, 64, 3);

    group->alpha = 0.0f;
    scene.world.Step();
    EXPECT_TRUE(IsBlack(PixelAt(centre)));
}

TEST_F(UiDrawing, ClipRectangleCutsChildren) {
    auto* viewport = scene.AddNode("Viewport", {0.0f, 0.0f}, {200.0f, 200.0f});
    viewport->AddComponent<engine::RectMask2D>();
    // The strip reaches 400 units from the centre, so at 300 it would be red if the viewport,
    // which ends at 100, did not cut it.
    scene.AddImage("Strip", {0.0f, 0.0f}, {800.0f, 200.0f}, viewport)->sprite = SpriteNamed("red");
    scene.world.Step();
    EXPECT_TRUE(IsRed(PixelAt(centre)));
    EXPECT_TRUE(IsBlack(PixelAt(scene.ScreenOf({300.0f, 0.0f})))) << "outside the viewport";
}

TEST_F(UiDrawing, GreyMaterialAndMeshModifier) {
    auto* image = scene.AddImage("Level", {0.0f, 0.0f}, {400.0f, 200.0f});
    image->sprite = SpriteNamed("both");
    scene.world.Step();
    const Vector2 left = scene.ScreenOf({-100.0f, 0.0f}), right = scene.ScreenOf({100.0f, 0.0f});
    EXPECT_TRUE(IsRed(PixelAt(left)));
    EXPECT_TRUE(IsBlue(PixelAt(right)));

    // Adding the modifier has to rebuild the mesh by the next frame, with no other change to the
    // image.
    image->GetGameObject()->AddComponent<Mirror>();
    scene.world.Step();
    EXPECT_TRUE(IsBlue(PixelAt(left)));
    EXPECT_TRUE(IsRed(PixelAt(right)));

    image->material = &engine::Material::Grey();
    scene.world.Step();
    // The mirror is still attached, so this point would be red without the grey material. Bright
    // red turns into equal channels of about 76, roughly 0.3 of 255.
    const Rgba grey = PixelAt(right);
    EXPECT_NEAR(grey.r, 76, 2);
    EXPECT_EQ(grey.r, grey.b);
}

TEST_F(UiDrawing, NativeSizeIsTheSpritesPixels) {
    // The starting size differs from the expected one, so a call that did nothing would fail.
    auto* image = scene.AddImage("Icon", {0.0f, 0.0f}, {10.0f, 10.0f});
    image->sprite = SpriteNamed("both");
    image->SetNativeSize();
    // 64x32 pixels at 32 pixels per unit: two by one world units, 200 by 100 canvas units.
    EXPECT_EQ(image->GetRectTransform()->GetRect().Size(), Vector2(200.0f, 100.0f));
}

TEST_F(UiDrawing, TextIsRasterisedOnlyWhenItChanges) {
    auto* label = scene.AddNode("PageNum", {0.0f, 0.0f}, {800.0f, 300.0f})->AddComponent<engine::Text>();
    label->text = "第1页 ページ1 제 12 찬";
    label->fontSize = 120;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // Three frames with unchanged text must share one raster; counting after a single frame would
    // not show that.
    scene.world.Step(3);
    EXPECT_EQ(label->RasterCount(), 1);

    // The glyphs are drawn: lit pixels inside the label, none far outside it.
    int lit = 0;
    // Samples the label's 800 by 300 rectangle every 10 units, which is every 2 pixels. More than
    // 20 lit samples prove that glyphs are there without tying the case to exact shapes.
    for (float x = -400.0f; x <= 400.0f; x += 10.0f)
        for (float y = -150.0f; y <= 150.0f; y += 10.0f) lit += PixelAt(scene.ScreenOf({x, y})).r > 128;
    EXPECT_GT(lit, 20);
    EXPECT_TRUE(IsBlack(PixelAt(scene.ScreenOf({0.0f, 500.0f}))));

    label->color = {1.0f, 0.0f, 0.0f, 0.5f};
    scene.world.Step(2);
    EXPECT_EQ(label->RasterCount(), 1) << "colour and alpha apply when drawing";

    label->text = "第2页";
    // The second frame checks that the new text is rasterised once and then reused.
    scene.world.Step(2);
    EXPECT_EQ(label->RasterCount(), 2);
    label->fontSize = 60;
    scene.world.Step();
    EXPECT_EQ(label->RasterCount(), 3);
}

// Uses the plain scene rather than the fixture, so no target is created. Five frames would give
// the label ample chance to rasterise.
TEST(TextHeadless, IsNeverRasterisedWithoutADrawingTarget) {
    ui_test::UiTestScene scene;
    auto* label = scene.AddNode("Label", {0.0f, 0.0f}, {400.0f, 100.0f})->AddComponent<engine::Text>();
    label->text = "第 1 单";
    scene.world.Step(5);
    EXPECT_EQ(label->RasterCount(), 0);
}

}  // namespace ui_drawing_test
