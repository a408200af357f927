/*
 * Plays a parsed script against the running game and turns the outcome into an exit code and a
 * report. Prepare writes the presets to the settings store and the data directory, so it must run
 * before the game reads them; Start then hooks Tick to the end of the frame. Tick hands the
 * current step to its handler through Advance, and a handler that needs more frames returns false
 * and keeps its place in phase_ until it is called again. Pointer steps share from_, to_ and
 * held_, so a drag can stay down until a later release step.
 */
#include "app/script/PlayScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/script/Expectations.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Messages.h"
#include "engine/settings/SettingsStore.h"
#include "game/GameFacade.h"
#include "minigames/ScreenMgr.h"
#include "sdk/desktop/DesktopADSPlugin.h"
#include "sdk/facade/QbSdk.h"
#include "sdk/plugin/QBPluginSDKMgr.h"
#include "ui/UserXY.h"

namespace game {
namespace {

constexpr const char* kFullScreenAdClose = "DesktopAdsOverlay/FullScreen/Close";
// Game seconds a "closeAd" step waits for its advert to cover the screen.
constexpr float kAdvertWait = 5.0f;

// Drags are counted in frames at this rate, not in measured time: 0.3 seconds is 18 moves however
// long the frames take.
constexpr float kScriptFrameRate = 60.0f;
// Waits end on the frame that reaches their time; float sums of 1/60 may fall just short.
constexpr float kTimeSlack = 1e-4f;

std::string PointText(engine::Vector2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%ld, %ld)", std::lround(p.x), std::lround(p.y));
    return text;
}

}  // namespace

PlayScriptRunner::PlayScriptRunner(PlayScript script) : script_(std::move(script)) {}

// The hook's lambda holds this, so it must be gone before the runner is. A negative hook_ means
// that none was added.
PlayScriptRunner::~PlayScriptRunner() {
    if (hook_ >= 0) engine::FrameLoop::RemoveHook(hook_);
}

// Returns false with failure_ set when a file cannot be written. finished_ stays false then, and
// ExitCode still reports a failure.
bool PlayScriptRunner::Prepare() {
    // Consent goes in before the script's own settings, so a setting for the same key overrides
    // it. Kept matches neither branch and leaves the store as it is.
    if (script_.consent == ScriptConsent::Accepted)
        engine::SettingsStore::SetInt(UserXY::kAcceptUserAgreementKey, 1);
    else if (script_.consent == ScriptConsent::Asked)
        engine::SettingsStore::DeleteKey(UserXY::kAcceptUserAgreementKey);
    for (const auto& [key, value] : script_.settings) {
        // Integers count as numbers too, so this test has to come first: 1 is stored as an int,
        // 1.0 as a float. Whatever is not a number must be a string, or get throws.
        if (value.is_number_integer())
            engine::SettingsStore::SetInt(key, value.get<int>());
        else if (value.is_number())
            engine::SettingsStore::SetFloat(key, value.get<float>());
        else
            engine::SettingsStore::SetString(key, value.get<std::string>());
    }
    engine::SettingsStore::Save();

    const std::filesystem::path dataDir = engine::Platform::PersistentDataPath();
    for (const auto& [name, content] : script_.files) {
        // The join drops dataDir if name is absolute, so names must be relative to land in the
        // data directory.
        const std::filesystem::path path = dataDir / name;
        std::error_code ignored;
        // The error code is dropped because a directory that could not be made shows up as a
        // failed write just below.
        std::filesystem::create_directories(path.parent_path(), ignored);
        // A string is the file's exact text; a JSON value is saved as the game saves its files.
        const bool written = content.is_string() ? engine::Files::WriteText(path, content.get<std::string>())
                                                 : engine::Files::WriteText(path, content.dump(), true);
        if (!written) {
            failure_ = "the preset file " + path.string() + " could not be written";
            return false;
        }
    }
    if (script_.sdkConfig) {
        const std::filesystem::path path = dataDir / "PlayScriptSdkConfig.json";
        if (!engine::Files::WriteText(path, script_.sdkConfig->dump())) {
            failure_ = "the preset advert configuration " + path.string() + " could not be written";
            return false;
        }
        sdkConfigFile_ = path;
    }
    return true;
}

// A second call adds no second hook, which would advance the steps twice a frame.
void PlayScriptRunner::Start() {
    if (hook_ < 0)
        hook_ = engine::FrameLoop::AddHook(
            engine::FramePhase::EndOfFrame, [this] { Tick(); }, 100);
}

void PlayScriptRunner::Tick() {
    if (finished_) return;
    if (!started_) {
        // The first frame has run: the scene has started and the home screen is up.
        started_ = true;
        if (script_.unlockAll) {
            GameFacade* facade = GameFacade::Instance();
            if (!facade) return Fail("\"unlockAll\" needs the game's facade, and the scene has none");
            facade->UnlockAllLevel();
        }
        // Only the switches the script names are written; the other keeps the scene's value.
        if (script_.isInitAd || script_.openTestModeRewardeAd) {
            QbSdk* sdk = QbSdk::Instance();
            if (script_.isInitAd) sdk->IsInitAd = *script_.isInitAd;
            if (script_.openTestModeRewardeAd) sdk->OpenTestMode_RewardeAd = *script_.openTestModeRewardeAd;
        }
    }
    // Steps that finish at once run on in the same frame, so a row of expectations sees one and
    // the same state. A false return leaves step_ and phase_ for the next frame. With no steps at
    // all the run passes here on the first tick.
    while (step_ < script_.steps.size()) {
        if (!Advance() || finished_) return;
        ++step_;
        phase_ = 0;
    }
    Finish();
}

// Each alternative of ScriptStep needs its own line here; without one the lambda would run off its
// end with no value to return.
bool PlayScriptRunner::Advance() {
    return std::visit(
        [this](const auto& step) -> bool {
            using T = std::decay_t<decltype(step)>;
            if constexpr (std::is_same_v<T, TapStep>) return Tap(step);
            if constexpr (std::is_same_v<T, DragStep>) return Drag(step);
            if constexpr (std::is_same_v<T, ReleaseStep>) return Release();
            if constexpr (std::is_same_v<T, WaitStep>) return Wait(step);
            if constexpr (std::is_same_v<T, BackStep>) return Back();
            if constexpr (std::is_same_v<T, CloseAdStep>) return CloseAd(step);
            if constexpr (std::is_same_v<T, QuitsStep>) return Quits();
            if constexpr (std::is_same_v<T, CallStep>) return Call(step);
            if constexpr (std::is_same_v<T, ExpectStep>) return Expect(step);
        },
        script_.steps[step_]);
}

// Fills point with screen pixels, or fails the run and returns false, in which case the caller
// must inject nothing.
bool PlayScriptRunner::Resolve(const ScriptTarget& target, engine::Vector2& point) {
    const std::string what = target.object.empty() ? "the point" : "\"" + target.object + "\"";
    if (target.object.empty()) {
        point = target.point;
    } else {
        engine::GameObject* object = engine::Input::FindByPath(target.object);
        if (!object) {
            Fail("no active object \"" + target.object + "\" to touch");
            return false;
        }
        if (!engine::Input::ScreenPointOf(*object, point)) {
            Fail("\"" + target.object + "\" has no place on the screen");
            return false;
        }
    }
    // A player can only touch what is on the screen.
    const float width = static_cast<float>(engine::Platform::ScreenWidth());
    const float height = static_cast<float>(engine::Platform::ScreenHeight());
    // The edges themselves count as on the screen: x equal to the width passes.
    if (point.x < 0.0f || point.y < 0.0f || point.x > width || point.y > height) {
        char screen[32];
        std::snprintf(screen, sizeof screen, "%dx%d", static_cast<int>(width), static_cast<int>(height));
        Fail(what + " is off the screen at " + PointText(point) + " (the screen is " + screen + ")");
        return false;
    }
    return true;
}

// Has a side effect: when a drag still holds the pointer, it fails the run before returning true.
bool PlayScriptRunner::StillHolding() {
    if (held_) Fail("the pointer is still held by a drag: let go with {\"release\": true} first");
    return held_;
}

// Takes three calls: press, release a frame later, then done a frame after that, so the next step
// starts after the game has had a frame with the release. The release reuses the point stored in
// from_, even if the object has moved since.
bool PlayScriptRunner::Tap(const TapStep& step) {
    if (phase_ == 0 && StillHolding()) return false;
    switch (phase_++) {
        case 0:
            if (!Resolve(step.at, from_)) return false;
            engine::Input::InjectPointerDown(from_);
            return false;
        case 1:
            engine::Input::InjectPointerUp(from_);
            return false;
        default:
            return true;
    }
}

bool PlayScriptRunner::Drag(const DragStep& step) {
    if (phase_ == 0 && StillHolding()) return false;
    if (phase_ == 0) {
        if (!Resolve(step.from, from_) || !Resolve(step.to, to_)) return false;
        // Offsets are reference units, as the item's lift above the finger is.
        const game::ScreenMgr* screen = game::ScreenMgr::Instance.Get();
        // Dividing by UIScale turns reference units into pixels: -120 at a scale of 2 is 60 pixels
        // down. Without a usable scale the offset is taken as pixels. It is added after Resolve,
        // so the screen check covers the target and not the shifted end.
        to_ += step.offset / (screen && screen->UIScale() > 0.0f ? screen->UIScale() : 1.0f);
        // At least one move is made, so even a drag of 0 seconds reaches its end and never divides
        // by zero below.
        dragFrames_ = std::max(1, static_cast<int>(std::lround(step.seconds * kScriptFrameRate)));
        engine::Input::InjectPointerDown(from_);
    } else if (phase_ <= dragFrames_) {
        // Phases run from 1 to dragFrames_, so the last move has t = 1 and lands on to_. With 18
        // frames, phase 9 is halfway, phase 19 lets go or holds, and phase 20 reports the step
        // done.
        const float t = static_cast<float>(phase_) / static_cast<float>(dragFrames_);
        engine::Input::InjectPointerMove(from_ + (to_ - from_) * t);
    } else if (phase_ == dragFrames_ + 1) {
        if (step.release)
            engine::Input::InjectPointerUp(to_);
        else
            held_ = true;
    } else {
        return true;
    }
    ++phase_;
    return false;
}

bool PlayScriptRunner::Release() {
    if (!held_) {
        Fail("\"release\" needs a drag that kept holding (\"release\": false) before it");
        return false;
    }
    // to_ is still the end of the drag that kept holding, as no tap or drag can start in between.
    // held_ is cleared only on the second call, because the check above runs on both.
    if (phase_++ == 0) {
        engine::Input::InjectPointerUp(to_);
        return false;
    }
    held_ = false;
    return true;
}

bool PlayScriptRunner::Wait(const WaitStep& step) {
    // The frame that ended the step before does not count.
    if (phase_ == 0) {
        phase_ = 1;
        waited_ = 0.0f;
    } else {
        waited_ += engine::Time::DeltaTime();
    }
    // A wait of 0 is over on its first call. At a steady 60 frames a second, 0.5 ends 30 frames
    // after the step began.
    return waited_ >= step.seconds - kTimeSlack;
}

bool PlayScriptRunner::Back() {
    // The key goes down in the next frame and up in the one after.
    if (phase_ == 0) engine::Input::InjectKeyPress(engine::KeyCode::Escape);
    return phase_++ == 2;
}

bool PlayScriptRunner::CloseAd(const CloseAdStep& step) {
    // phase_ stays 0 while waiting and moves on once Tap has pressed. From then on the advert is
    // not looked up again, so the release still goes out if the advert has closed.
    if (phase_ == 0) {
        using namespace QBPluginSDK::Desktop;
        const auto ads =
            std::dynamic_pointer_cast<DesktopADSPlugin>(QBPluginSDK::QBPluginSDKMgr::QBADSPlugin());
        const std::optional<DesktopFullScreenAd> shown = ads ? ads->Screen().fullScreen : std::nullopt;
        // Since phase_ cannot mark the first call here, the step's index does: a new closeAd step
        // starts its wait from zero.
        if (adWaitStep_ != step_) {
            adWaitStep_ = step_;
            adWaited_ = 0.0f;
        }
        if (!shown || DesktopAdKindName(shown->kind) != step.kind) {
            // A player waits a moment for the advert to come up.
            adWaited_ += engine::Time::DeltaTime();
            if (adWaited_ < kAdvertWait) return false;
            Fail("no " + step.kind + " advert covers the screen" +
                 (shown ? std::string(" (a ") + DesktopAdKindName(shown->kind) + " does)" : std::string()));
            return false;
        }
    }
    // The player's own tap on the advert's close button.
    return Tap(TapStep{ScriptTarget{.object = kFullScreenAdClose}});
}

// Looks once, without waiting. Finish requests a quit as well, but only when the run is over, so a
// request seen here did not come from the runner.
bool PlayScriptRunner::Quits() {
    if (!engine::Platform::QuitRequested()) {
        Fail("the game goes on: nothing asked to end the run");
        return false;
    }
    return true;
}

bool PlayScriptRunner::Call(const CallStep& step) {
    engine::GameObject* object = FindAnyObject(step.object);
    if (!object) {
        Fail("no object \"" + step.object + "\" to call " + step.method + " on");
        return false;
    }
    // An empty string is still an argument; only a step without "arg" sends the default one.
    const engine::Arg argument = step.arg ? engine::Arg(*step.arg) : engine::Arg();
    // A result of zero is taken to mean that nothing received the message.
    if (engine::SendMessage(object, step.method, argument) == 0) {
        Fail("no component of \"" + step.object + "\" has a method " + step.method +
             (step.arg ? " taking a string" : ""));
        return false;
    }
    return true;
}

// Checked once, in the frame it is reached: a state that takes time to appear needs a wait step
// before it.
bool PlayScriptRunner::Expect(const ExpectStep& step) {
    if (std::optional<std::string> failure = CheckExpectation(step, log_)) {
        Fail(*failure);
        return false;
    }
    return true;
}

// Ends the run but does not stop the caller, which must return right after. step_ stays on the
// failed step, whose index and text open the message.
void PlayScriptRunner::Fail(const std::string& message) {
    const std::string where = step_ < script_.steps.size()
                                  ? "steps[" + std::to_string(step_) + "] " + script_.stepTexts[step_]
                                  : std::string("the start");
    failure_ = where + ": " + message;
    Finish();
}

void PlayScriptRunner::Finish() {
    finished_ = true;
    engine::Platform::RequestQuit();
}

// A run that something else ended before the last step counts as failed, even with no failure
// recorded.
int PlayScriptRunner::ExitCode() const {
    return finished_ && failure_.empty() ? kExitPassed : kExitFailed;
}

std::string PlayScriptRunner::Report() const {
    const std::string head = "play-script " + script_.file + ": ";
    // Tested before finished_, because Fail sets that flag too.
    if (!failure_.empty()) return head + "failed at " + failure_;
    if (finished_) return head + "passed, " + std::to_string(script_.steps.size()) + " steps";
    if (step_ < script_.steps.size())
        return head + "the run ended at steps[" + std::to_string(step_) + "] " + script_.stepTexts[step_] +
               " before the script did";
    return head + "the run ended before the script started";
}

}  // namespace game
