// Plays a solution script in the running game. Prepare() writes the presets before the first
// scene loads; Start() hooks the runner into the end of every frame, where it injects the next
// input (applied at the following frame's input step), counts game time and checks
// expectations, one step after the other. When the script ends or a step fails it asks the
// run to quit.
#pragma once

#include <filesystem>

#include <cstddef>
#include <string>

#include "app/script/PlayScript.h"
#include "engine/core/Log.h"

namespace game {

class PlayScriptRunner {
  public:
    static constexpr int kExitPassed = 0;
    static constexpr int kExitFailed = 1;

    explicit PlayScriptRunner(PlayScript script);
    ~PlayScriptRunner();
    PlayScriptRunner(const PlayScriptRunner&) = delete;
    PlayScriptRunner& operator=(const PlayScriptRunner&) = delete;

    // Writes the preset settings and files into the data directory (the settings store must be
    // open); false, with the reason in Failure(), when a file cannot be written.
    bool Prepare();
    // The script's advert configuration as written by Prepare; empty when it has none.
    const std::filesystem::path& SdkConfigFile() const { return sdkConfigFile_; }
    // From the end of the next frame on, plays the steps.
    void Start();
    // One step of the runner; the frame hook calls it at the end of each frame.
    void Tick();

    bool Finished() const { return finished_; }
    // Passed when every step ran and every expectation held; failed otherwise, also when the
    // run ended before the script did.
    int ExitCode() const;
    // Empty while nothing failed.
    const std::string& Failure() const { return failure_; }
    // One line saying how the script went.
    std::string Report() const;

  private:
    std::filesystem::path sdkConfigFile_;
    // Runs the current step as far as this frame allows; false when it needs more frames.
    bool Advance();
    bool Tap(const TapStep& step);
    bool Drag(const DragStep& step);
    bool Release();
    // Fails the script when a held drag has not been let go.
    bool StillHolding();
    bool Wait(const WaitStep& step);
    bool Back();
    bool CloseAd(const CloseAdStep& step);
    bool Quits();
    bool Call(const CallStep& step);
    bool Expect(const ExpectStep& step);
    bool Resolve(const ScriptTarget& target, engine::Vector2& point);
    void Fail(const std::string& message);
    void Finish();

    PlayScript script_;
    engine::LogCapture log_;
    int hook_ = -1;
    bool started_ = false;
    bool finished_ = false;
    std::string failure_;
    std::size_t step_ = 0;
    // Progress inside the current step: frames spent, time waited, where the pointer goes.
    int phase_ = 0;
    int dragFrames_ = 0;
    // A drag ended without letting go: the pointer is down at to_.
    bool held_ = false;
    float waited_ = 0.0f;
    // How long the "closeAd" step adWaitStep_ has waited for its advert.
    std::size_t adWaitStep_ = static_cast<std::size_t>(-1);
    float adWaited_ = 0.0f;
    engine::Vector2 from_{0.0f};
    engine::Vector2 to_{0.0f};
};

}  // namespace game
