/*
 * Pushes hand-made SDL mouse, finger, key and quit events into SDL's own queue and checks what
 * Input and Platform report after a world step. The step is what takes the events from the queue,
 * so each check comes after one. Window scale and the quit request are static state that outlives
 * a test, and are therefore put back.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "../ui/UiTestScene.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

namespace {

using engine::Input;
using engine::Vector2;

// Real SDL events through the dummy video driver: window pixels (origin top left) become
// screen pixels (origin bottom left), and touches arrive as fingers, not as mouse events.
class SdlEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        // A machine without a usable video driver skips the tests instead of failing them.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
        started_ = true;
        // Empties the queue of events left by start-up or an earlier test, which the first step
        // would otherwise take for input.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        // Undoes the scale of 0.5 set by the mouse test, which would otherwise double the
        // coordinates of later tests.
        Input::SetWindowScale(1.0f);
        // TearDown runs after a skipped SetUp too, so the flag keeps it from closing a subsystem
        // that was never started.
        if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The which argument names the source device. Passing SDL_TOUCH_MOUSEID marks the event as one
    // SDL made from a touch.
    static void PushButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }

    // The expected positions below are worked out from this 720 by 1280 screen.
    ui_test::UiTestScene scene{{.screenWidth = 720, .screenHeight = 1280}};
    bool started_ = false;
};

TEST_F(SdlEvents, MouseButtonsBecomeThePrimaryPointerInScreenPixels) {
    PushButton(SDL_MOUSEBUTTONDOWN, 100, 200);
    scene.world.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Vector2(Input::MousePosition()), Vector2(100.0f, 1280.0f - 200.0f));
    EXPECT_EQ(Input::TouchCount(), 0) << "the mouse is not a finger";

    // A window shown at half size: its pixels are two screen pixels each.
    Input::SetWindowScale(0.5f);
    PushButton(SDL_MOUSEBUTTONUP, 100, 200);
    scene.world.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Dividing by the scale of 0.5 gives 200 and 400. Flipping y then gives 1280 - 400 = 880.
    EXPECT_EQ(Vector2(Input::MousePosition()), Vector2(200.0f, 1280.0f - 400.0f));
}

TEST_F(SdlEvents, TouchesAreFingersAndTheirMouseEchoesAreIgnored) {
    PushFinger(SDL_FINGERDOWN, 987654321, 0.25f, 0.75f);
    // The echo lies where the finger does: 0.25 * 720 = 180 and 0.75 * 1280 = 960 from the top,
    // which is 320 from the bottom.
    PushButton(SDL_MOUSEBUTTONDOWN, 180, 960, SDL_TOUCH_MOUSEID);
    scene.world.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "SDL's finger ids become small ones";
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(180.0f, 320.0f));
    // The finger itself acts as the primary pointer, so button 0 goes down although the echo is
    // ignored.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    PushFinger(SDL_FINGERUP, 987654321, 0.25f, 0.75f);
    scene.world.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    scene.world.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(SdlEvents, EscapeIsTheBackKeyAndQuitEndsTheRun) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&key);
    scene.world.Step();
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    scene.world.Step();
    EXPECT_TRUE(engine::Platform::QuitRequested());
    // Withdraws the request, which would otherwise still be set for the tests that run afterwards.
    engine::Platform::CancelQuit();
}

}  // namespace
