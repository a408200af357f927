/*
 * Checks which colour a tween changes: that of a sprite, its material or a UI image, depending on
 * the object and the requested target. The tests step a known number of frames, 60 to the second,
 * and compare the colour with the value expected at that moment.
 */
#include "TweenFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace tween_test {
namespace {

class Colors : public TweenTest {
  protected:
    engine::GameObject* go = Make("Tinted");
    engine::SpriteRenderer* sprite = go->AddComponent<engine::SpriteRenderer>();
};

TEST_F(Colors, AutoPrefersTheSpriteColourOverTheMaterial) {
    tween::ColorTo(go, {.color = {0, 0, 0, 0}, .time = 1.0f});
    Frames(30);
    // Halfway through one second, 30 of 60 frames, each channel has gone from 1 to 0.5.
    EXPECT_FLOAT_EQ(sprite->color.r, 0.5f);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);
    // The material colour must still have its default value.
    EXPECT_EQ(sprite->materialColor, engine::Color{});
}

TEST_F(Colors, MaterialColourPingPongs) {
    tween::ColorTo(go, {.color = {1, 1, 1, 0.5f},
                        .target = tween::ColorTarget::Material,
                        .time = 0.3f,
                        .loopType = tween::Loop::PingPong});
    // 0.3 s are 18 frames: the first 18 reach the target of 0.5, the next 18 lead back to 1.
    Frames(18);
    EXPECT_NEAR(sprite->materialColor.a, 0.5f, 1e-4f);
    Frames(18);
    EXPECT_NEAR(sprite->materialColor.a, 1.0f, 1e-4f);
}

TEST_F(Colors, FadeChangesOnlyAlpha) {
    sprite->color = {1, 0, 0, 1};
    tween::FadeTo(go, {.alpha = 0.0f, .time = 1.0f});
    Frames(30);
    // Something else tints the sprite meanwhile; the fade keeps that tint.
    sprite->color.g = 1.0f;
    Frames(30);
    // Red keeps its start value, green the tint set halfway, and only alpha has gone to 0.
    EXPECT_EQ(sprite->color, (engine::Color{1, 1, 0, 0}));
}

TEST_F(Colors, UiImagesColour) {
    engine::GameObject* ui = engine::GameObject::Create("Picture", nullptr, true);
    auto* image = ui->AddComponent<engine::Image>();
    tween::ColorTo(ui, {.color = {0, 0, 1, 1}, .time = 0.5f});
    Frames(30);
    EXPECT_EQ(image->color, (engine::Color{0, 0, 1, 1}));
}

TEST_F(Colors, NoColourOfThatKindIsLoggedAndEndsAtOnce) {
    engine::GameObject* plain = Make("Plain");
    int done = 0;
    // Two seconds would take 120 frames. Completion after a single one shows that the tween ends
    // early and still calls back, so code waiting for it is not stuck.
    tween::ColorTo(plain, {.color = {0, 0, 0, 0}, .time = 2.0f, .onComplete = [&] { ++done; }});
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Warning, "\"Plain\" has no colour to tween"));
}

}  // namespace
}  // namespace tween_test
