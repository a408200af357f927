#include "engine/app/Application.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <SDL.h>

#include "engine/app/AppLifecycle.h"
#include "engine/audio/Audio.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/StandardHooks.h"
#include "engine/core/Tags.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlHandles.h"
#include "engine/resources/Resources.h"
#include "engine/settings/SettingsStore.h"

namespace engine {
namespace {

constexpr const char* kNoDisplay =
    "trickbox: no display found; run with --headless, or in a virtual display: xvfb-run -a ./play";

// Longest step a window frame may take: after a stall the game slows down instead of jumping.
constexpr float kMaxFrameTime = 0.1f;

// Everything the run opened, closed in reverse order whatever way the run ends.
class Session {
  public:
    ~Session() {
        // Objects first: their OnDestroy may still save a setting or play a sound.
        Scene::Reset();
        SettingsStore::Close();
        Audio::Close();
        AppLifecycle::Reset();
        Graphics::DestroyTarget();
        window_.reset();
        if (sdlStarted_) SDL_Quit();
    }

    bool StartSdl(Uint32 systems) {
        if (SDL_Init(systems) != 0) return false;
        sdlStarted_ = true;
        return true;
    }
    bool OpenWindow(int width, int height) {
        // The window shows the screen whole: scaled down when the display is smaller.
        SDL_Rect usable{0, 0, width, height};
        SDL_GetDisplayUsableBounds(0, &usable);
        scale_ =
            std::min({1.0f, static_cast<float>(usable.w) / width, static_cast<float>(usable.h) / height});
        if (scale_ <= 0.0f) scale_ = 1.0f;
        window_.reset(SDL_CreateWindow("Trickbox", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       std::max(1, static_cast<int>(width * scale_)),
                                       std::max(1, static_cast<int>(height * scale_)), 0));
        Input::SetWindowScale(scale_);
        return window_ != nullptr;
    }
    // Shows the drawn frame in the window.
    void Present() {
        // A phone takes the window's surface away while the app is in the background.
        if (!window_ || !Graphics::Surface() || AppLifecycle::InBackground()) return;
        SDL_Surface* shown = SDL_GetWindowSurface(window_.get());
        if (!shown) return;
        if (scale_ == 1.0f)
            SDL_BlitSurface(Graphics::Surface(), nullptr, shown, nullptr);
        else
            SDL_BlitScaled(Graphics::Surface(), nullptr, shown, nullptr);
        SDL_UpdateWindowSurface(window_.get());
    }
    bool HasWindow() const { return window_ != nullptr; }

  private:
    bool sdlStarted_ = false;
    WindowPtr window_;
    float scale_ = 1.0f;
};

std::uint32_t ClockSeed() {
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "trickbox: %s\n", message.c_str());
    return Application::kExitFailure;
}

}  // namespace

bool Application::DisplayAvailable() {
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value) return true;
    return false;
}

int Application::Run(const LaunchOptions& options, const SceneLoad& loadFirstScene) {
    LaunchOptions::SetCurrent(options);
    if (!options.logFile.empty() && !Log::OpenFile(options.logFile))
        return Fail("cannot write the log file " + options.logFile);
    if (!options.language.empty()) Platform::SetLanguageOverride(options.language);
    if (!options.dataDir.empty()) Platform::SetPersistentDataPath(options.dataDir);
    if (!options.headless && !DisplayAvailable()) {
        std::fprintf(stderr, "%s\n", kNoDisplay);
        return kExitFailure;
    }
    Random::Seed(options.seed.value_or(ClockSeed()));
    Log::Info("random seed " + std::to_string(Random::CurrentSeed()));
    Resources::SetRoot(options.assets);
    Tags::LoadDeclared();

    Session session;
    int width = options.width > 0 ? options.width : LaunchOptions::kDefaultWidth;
    int height = options.height > 0 ? options.height : LaunchOptions::kDefaultHeight;
    if (!options.headless) {
        // Without this hint SDL puts a software renderer's window on a GL texture: four times the CPU.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!session.StartSdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER)) {
            std::fprintf(stderr, "%s (%s)\n", kNoDisplay, SDL_GetError());
            return kExitFailure;
        }
        SDL_DisplayMode display;
        if ((options.width <= 0 || options.height <= 0) && SDL_GetCurrentDisplayMode(0, &display) == 0) {
            width = display.w;
            height = display.h;
        }
        if (!session.OpenWindow(width, height))
            return Fail(std::string("cannot open a window: ") + SDL_GetError());
    } else {
        // Headless runs read SDL's events too (the app's life cycle), but keep the default
        // handling of interrupt signals.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (!session.StartSdl(SDL_INIT_TIMER | SDL_INIT_EVENTS))
            return Fail(std::string("cannot start SDL: ") + SDL_GetError());
    }
    Platform::SetScreenSize(width, height);
    const bool draws = session.HasWindow() || !options.screenshot.empty();
    if (draws && !Graphics::CreateTarget(width, height)) return Fail("cannot create the drawing target");

    Files::RemoveStaleTemporaries(Platform::PersistentDataPath());
    SettingsStore::Open(Platform::PersistentDataPath());
    InstallStandardHooks();
    Audio::Open(options.headless);
    if (!loadFirstScene()) return Fail("the first scene could not be loaded (see the log)");

    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    float deltaTime = kHeadlessFrameTime;
    for (int frame = 1;; ++frame) {
        const bool lastFrame = options.frames > 0 && frame == options.frames;
        // Headless, only the saved frame is drawn when the count says which it is.
        RenderSystem::SetEnabled(session.HasWindow() || options.frames == 0 || lastFrame);
        FrameLoop::Step(options.headless ? kHeadlessFrameTime : deltaTime);
        session.Present();
        if (lastFrame || Platform::QuitRequested()) break;
        if (AppLifecycle::InBackground()) {
            AppLifecycle::WaitInBackground();
            if (Platform::QuitRequested()) break;
            // The time in the background is no frame's.
            last = SDL_GetPerformanceCounter();
            continue;
        }
        if (options.headless) continue;

        const int fps = Time::TargetFrameRate();
        if (fps > 0) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency;
            const double wait = 1.0 / fps - spent;
            if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        deltaTime = std::min(kMaxFrameTime, static_cast<float>(now - last) / frequency);
        last = now;
    }

    if (!options.screenshot.empty() && !Graphics::SavePng(options.screenshot))
        return Fail("cannot write the screenshot " + options.screenshot);
    return 0;
}

}  // namespace engine
