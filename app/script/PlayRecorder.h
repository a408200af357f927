// Records what is played (by hand in a window, or by a solution script) as a solution script:
// taps, holds and drags on named objects by name (screen points where nothing named was hit),
// the waits between them as measured, the back key and the run's seed. Written on exit with the
// expectations a designer most often wants at the end: the panel on top and the level file's
// pass flag. Played back from a fresh data directory, the script takes the same road.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace game {

struct PlayScript;

class PlayRecorder {
  public:
    PlayRecorder() = default;
    ~PlayRecorder();
    PlayRecorder(const PlayRecorder&) = delete;
    PlayRecorder& operator=(const PlayRecorder&) = delete;

    // The presets of the script that drives the run, so that the recording starts from the same
    // settings and files.
    void KeepPresets(const PlayScript& script);
    // Hooks the recorder into every frame from the next one on; `seed` is the run's.
    void Start(std::uint32_t seed);
    // The script so far, with the closing expectations.
    nlohmann::ordered_json Script() const;
    // Writes Script() to `file`; false when it cannot be written.
    bool Write(const std::filesystem::path& file) const;

  private:
    // What a pointer went down on, kept until it lifts.
    struct Press {
        int frame = 0;
        double time = 0.0;
        engine::Vector2 point{0.0f};
        nlohmann::ordered_json target;
        bool moved = false;
    };

    void OnInput();
    void OnEndOfFrame();
    // The wait from the end of the last step to the input of this frame, when there is one.
    void AddWaitUntilNow();
    void EndStepAt(int frame);

    std::uint32_t seed_ = 0;
    nlohmann::ordered_json presets_ = nlohmann::ordered_json::object();
    int inputHook_ = -1;
    int endHook_ = -1;
    int frame_ = 0;
    double now_ = 0.0;
    // The frame in which the last step ended, as the script runner plays it, and its time.
    int lastStepEnd_ = 1;
    double lastStepEndTime_ = 0.0;
    std::optional<Press> press_;
    nlohmann::ordered_json steps_ = nlohmann::ordered_json::array();
    // Seen at the end of the latest frame, for the closing expectations.
    std::string topPanel_;
    std::optional<std::pair<int, bool>> levelPass_;
    bool levelPlayed_ = false;
};

}  // namespace game
