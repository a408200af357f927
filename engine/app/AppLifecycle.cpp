#include "engine/app/AppLifecycle.h"

#include <atomic>

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/settings/SettingsStore.h"

namespace engine {
namespace {

std::atomic<bool> inBackground = false;

// Short enough that a quit from another thread (Platform::RequestQuit) is seen soon.
constexpr int kWaitMilliseconds = 100;

void EnterBackground() {
    if (inBackground) return;
    Log::Info("the app went to the background");
    SettingsStore::Save();
    Audio::SetPaused(true);
    // Last: a thread that sees the flag also sees the store written and the sound paused.
    inBackground = true;
}

void EnterForeground() {
    if (!inBackground) return;
    Log::Info("the app came back to the foreground");
    Audio::SetPaused(false);
    inBackground = false;
}

}  // namespace

bool AppLifecycle::HandleEvent(std::uint32_t type) {
    switch (type) {
        // Both background events come together on a phone; the first one does the work.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            EnterBackground();
            return true;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            EnterForeground();
            return true;
        default:
            return false;
    }
}

bool AppLifecycle::InBackground() {
    return inBackground;
}

void AppLifecycle::Reset() {
    inBackground = false;
}

void AppLifecycle::WaitInBackground() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) {
        // Nothing could ever bring the app back.
        EnterForeground();
        return;
    }
    SDL_Event event;
    while (inBackground && !Platform::QuitRequested()) {
        if (SDL_WaitEventTimeout(&event, kWaitMilliseconds) == 0) continue;
        if (event.type == SDL_QUIT)
            Platform::RequestQuit();
        else
            HandleEvent(event.type);
    }
}

}  // namespace engine
