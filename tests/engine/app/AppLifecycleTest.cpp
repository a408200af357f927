// The app going to the background and back, with SDL's events pushed into the real loop of a
// headless run.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

#include <SDL.h>

#include "engine/app/AppLifecycle.h"
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/settings/SettingsStore.h"
#include "support/TestPaths.h"

namespace {

using engine::AppLifecycle;
using engine::Audio;
using engine::FrameLoop;
using engine::FramePhase;
using engine::Time;

// Queues a bare event of the given type; SDL copies it, so the local may go out of scope at once.
// The assertion returns only from this helper, so a failed push marks the test failed but the
// caller carries on.
void Push(std::uint32_t type) {
    SDL_Event event{};
    event.type = type;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// The cast gives null for any other backend, which then counts as not paused. Checking this beside
// Audio::Paused() shows that the pause reached the backend and is not just a flag in Audio.
bool SilentBackendPaused() {
    const auto* silent = dynamic_cast<const engine::SilentAudioBackend*>(&Audio::Backend());
    return silent && silent->Paused();
}

// Runs the real application loop headless against a temporary data directory and lets a test act
// at chosen frames.
class AppLifecycleRun : public ::testing::Test {
  protected:
    engine::LaunchOptions Options(int frames) const {
        engine::LaunchOptions options;
        options.headless = true;
        options.frames = frames;
        options.assets = testing_support::AssetsDir().string();
        options.dataDir = data.Path().string();
        options.seed = 1;
        return options;
    }
    // Runs `onFrame` after each frame's routines, with the frame's number counted from the run's
    // first frame.
    int Run(int frames, std::function<void(std::uint64_t)> onFrame) {
        // Declared out here because the hook is added inside the setup callback but removed after
        // the run has ended.
        int hook = 0;
        const int code = engine::Application::Run(Options(frames), [&] {
            // The callback comes before the run's first frame, hence the + 1: with a count of 7
            // here, first is 8, and the hook in frame 8 passes 8 - 8 + 1 = 1. The global count may
            // already be above zero from an earlier run.
            const std::uint64_t first = Time::FrameCount() + 1;
            hook = FrameLoop::AddHook(FramePhase::AfterRoutines,
                                      [first, onFrame] { onFrame(Time::FrameCount() - first + 1); });
            return true;
        });
        // The tests' callbacks capture their locals by reference, so a hook left behind would
        // touch dead variables in a later run.
        FrameLoop::RemoveHook(hook);
        return code;
    }

    testing_support::TempDir data;
    engine::LogCapture log;
};

// Frame 3 leaves a setting unsaved, frame 4 sends the app away, a second thread looks at the
// sleeping app and brings it back, and frame 10 checks that sound has resumed. The run must still
// end after its 20 frames.
TEST_F(AppLifecycleRun, Background_WritesPendingSettings_PausesSoundAndFrames_ForegroundResumes) {
    constexpr int kFrames = 20;
    std::uint64_t firstFrame = 0;
    double firstTime = 0.0;
    std::optional<bool> pausedAfterReturn;
    // Lives outside the frame callback so that it can be joined after the run.
    std::thread device;
    // What the device saw while the app was away, read once the main loop had stopped.
    std::atomic<bool> sawBackground = false;
    // This and the next two are plain variables written by the device thread; the join below is
    // what makes reading them here sound.
    std::optional<std::string> fileWhileAway;
    bool soundPausedWhileAway = false;
    std::uint64_t framesWhileAway = 0;

    const int code = Run(kFrames, [&](std::uint64_t frame) {
        if (frame == 1) {
            firstFrame = Time::FrameCount();
            // Takes off frame 1's own delta to get the time before it, so that the total at the
            // end spans all 20 frames and not 19.
            firstTime = Time::TimeSinceStart() - Time::DeltaTime();
        }
        if (frame == 3) {
            // This frame's end-of-frame write fails, so the change is still pending afterwards.
            engine::Files::SimulateCrashInNextWrite(0);
            engine::SettingsStore::SetInt("Lifecycle", 42);
        }
        if (frame == 4) {
            Push(SDL_APP_WILLENTERBACKGROUND);
            Push(SDL_APP_DIDENTERBACKGROUND);
            // No frame hook runs while the loop waits in the background, so the events that wake
            // it have to come from another thread.
            device = std::thread([&] {
                // The limit keeps a failure from hanging the test: after ten seconds the thread
                // stops waiting, sawBackground stays false and the foreground events are pushed
                // all the same.
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                while (!AppLifecycle::InBackground() && std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                if (AppLifecycle::InBackground()) {
                    sawBackground = true;
                    fileWhileAway = engine::Files::ReadText(data / "settings.json");
                    soundPausedWhileAway = Audio::Paused() && SilentBackendPaused();
                    // Compares the frame count across 150 ms of real time; a loop still stepping
                    // would raise it.
                    const std::uint64_t before = Time::FrameCount();
                    std::this_thread::sleep_for(std::chrono::milliseconds(150));
                    framesWhileAway = Time::FrameCount() - before;
                }
                SDL_Event event{};
                event.type = SDL_APP_WILLENTERFOREGROUND;
                SDL_PushEvent(&event);
                event.type = SDL_APP_DIDENTERFOREGROUND;
                SDL_PushEvent(&event);
            });
        }
        // The optional tells "frame 10 was never reached" from "reached, and not paused".
        if (frame == 10) pausedAfterReturn = Audio::Paused() || SilentBackendPaused();
    });
    // Must come before the first ASSERT, which can return early: destroying a std::thread that is
    // still joinable ends the process. It is not joinable if frame 4 never came.
    if (device.joinable()) device.join();

    EXPECT_EQ(code, 0);
    ASSERT_TRUE(sawBackground) << "the app never went to the background";
    ASSERT_TRUE(fileWhileAway.has_value()) << "no settings file while in the background";
    EXPECT_NE(fileWhileAway->find("\"Lifecycle\": 42"), std::string::npos) << *fileWhileAway;
    EXPECT_TRUE(soundPausedWhileAway);
    EXPECT_EQ(framesWhileAway, 0u) << "frames stepped in the background";
    ASSERT_TRUE(pausedAfterReturn.has_value());
    EXPECT_FALSE(*pausedAfterReturn) << "the sound stayed paused after coming back";
    // Every frame ran once, and game time holds only theirs.
    EXPECT_EQ(Time::FrameCount() - firstFrame + 1, static_cast<std::uint64_t>(kFrames));
    // The time spent away must not count as game time; 20 fixed steps are expected, with the
    // tolerance there for rounding.
    EXPECT_NEAR(Time::TimeSinceStart() - firstTime, kFrames * engine::Application::kHeadlessFrameTime, 1e-6);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "the app went to the background"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "the app came back to the foreground"));
}

TEST_F(AppLifecycleRun, QuitWhileInTheBackground_EndsTheRun) {
    std::uint64_t lastFrame = 0;
    // Runs until quit; without the quit the run would wait in the background for ever.
    const int code = Run(0, [&](std::uint64_t frame) {
        lastFrame = frame;
        if (frame == 2) {
            // Both events are queued in this order during frame 2, so the loop meets the quit when
            // it has already gone to the background.
            Push(SDL_APP_DIDENTERBACKGROUND);
            Push(SDL_QUIT);
        }
    });
    EXPECT_EQ(code, 0);
    // The frame that saw the background event was the last one.
    EXPECT_EQ(lastFrame, 3u);
    EXPECT_FALSE(AppLifecycle::InBackground()) << "a later run would start in the background";
}

// The rows are one sequence, not separate cases: the state carries over. SDL_KEYDOWN expects true
// only because the row before it left the app in the background.
TEST(AppLifecycle, OnlyTheFourAppEventsAreHandled) {
    const struct {
        std::uint32_t type;
        bool handled;
        bool inBackgroundAfter;
    } cases[] = {
        {SDL_APP_WILLENTERBACKGROUND, true, true},
        {SDL_APP_DIDENTERBACKGROUND, true, true},
        {SDL_APP_WILLENTERFOREGROUND, true, false},
        {SDL_APP_DIDENTERBACKGROUND, true, true},
        {SDL_KEYDOWN, false, true},
        {SDL_APP_DIDENTERFOREGROUND, true, false},
        {SDL_QUIT, false, false},
        {SDL_APP_LOWMEMORY, false, false},
    };
    engine::LogCapture log;
    for (const auto& c : cases) {
        EXPECT_EQ(AppLifecycle::HandleEvent(c.type), c.handled) << c.type;
        EXPECT_EQ(AppLifecycle::InBackground(), c.inBackgroundAfter) << c.type;
        EXPECT_EQ(Audio::Paused(), c.inBackgroundAfter) << c.type;
    }
    // The lifecycle and audio states are static, so they are put back for the tests that follow.
    AppLifecycle::Reset();
    Audio::Close();
}

}  // namespace
