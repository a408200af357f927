// A solution script: what to preset before the game starts (settings-store keys, files of the
// data directory, every level unlocked) and the steps of one play-through from the home screen,
// with the expectations it must meet on the way.
//
//   { "settings": {"AcceptUserAgreement": 1},
//     "files": {"Level.json": [...]},
//     "unlockAll": false,
//     "sdkConfig": {"units": {}},
//     "sdkSwitches": {"IsInitAd": true, "OpenTestMode_RewardeAd": false},
//     "consent": "accepted",
//     "seed": 7,
//     "steps": [ {"tap": "Start_Bt"}, {"wait": 0.5}, {"expect": {"panelOnTop": "Level_Panel"}} ] }
//
// Steps (each may also carry a "note" for the reader):
//   {"tap": "Name"} or {"tap": "Parent/Child"} or {"tap": [x, y]}     screen pixels, origin bottom left
//   {"drag": {"from": TARGET, "to": TARGET, "seconds": 0.3}}
//   {"hold": {"on": TARGET, "seconds": 1.2}}                         down, kept still, then up
//   {"drag": {..., "release": false}}    presses and moves but keeps holding (a screenshot of the
//                                        run's last frame then shows the drag under way)
//   {"drag": {..., "offset": [0, -120]}}   the finger ends that far from "to", in reference units
//                                        (pixels of a 1080-wide screen; an item from the bar is
//                                        drawn 120 of them above the finger)
//   {"release": true}                                                  lets go where the pointer is
//   {"wait": SECONDS}                                                  game time, at most 3600
//   {"back": true}                                                     the phone's back key
//   {"closeAd": "interstitial"}  or "rewardedvideo"    taps the close button of the full-screen
//                                        advert of that kind, which must be on screen
//   {"quits": true}                                    the game has asked to end the run
//   {"call": {"object": "UICanvas", "method": "UnlockAllLevel", "arg": "text"}}
//   {"expect": {"panelOnTop": "JieSuan_Panel"}}
//   {"expect": {"object": PATH, "active": true}}     also "sprite": NAME, "text": TEXT,
//                                                    "position": [x, y] or [x, y, z] (world), "tolerance"
//   {"expect": {"log": "part of a line"}}            optionally "level": "info" | "warning" | "error"
//   {"expect": {"variable": "CurrScreen", "equals": 2}}          the data flowchart's,
//   {"expect": {"flowchart": "Level1", "variable": "Ended", "equals": true}}    or the named object's
//   {"expect": {"setting": "_Volume", "equals": 1.0}}            1 is an int, 1.0 a float
//   {"expect": {"file": "Level.json", "path": "/0/Pass", "equals": true}}   a JSON pointer
//
// "sdkConfig" replaces the desktop SDK's advert configuration for the run (an object of the
// desktop SDK's schema; {"units": {}} loads no advert), unless --sdk-config names one.
// "sdkSwitches" sets the SDK facade's switches of the scene (either or both) once it has started.
//
// "consent" is how the run finds the player's consent: "accepted" (the default, as if an earlier
// run had accepted), "asked" (never accepted: the consent dialog opens, a first launch) or
// "kept" (the data directory's store as it is, for a later launch of an earlier script's run).
//
// Files named in "files" and "expect" are relative paths inside the data directory. A JSON value
// is written as the game writes its files (UTF-8 with a byte-order mark); a string is written
// as it is, so that a damaged file can be set up.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace game {

// Where a pointer goes: the centre of a named object on screen, or a screen point in pixels.
struct ScriptTarget {
    std::string object;  // empty for a point
    engine::Vector2 point{0.0f};
};

struct TapStep {
    ScriptTarget at;
};
struct DragStep {
    ScriptTarget from;
    ScriptTarget to;
    float seconds = 0.3f;
    // Pixels added to where the drag ends.
    engine::Vector2 offset{0.0f};
    // False: the pointer stays down at `to` until a release step (or the end of the run).
    bool release = true;
};
struct ReleaseStep {};
struct WaitStep {
    float seconds = 0.0f;
};
struct BackStep {};
struct CloseAdStep {
    // "interstitial" or "rewardedvideo".
    std::string kind;
};
struct QuitsStep {};
struct CallStep {
    std::string object;
    std::string method;
    std::optional<std::string> arg;
};

enum class ExpectKind { PanelOnTop, Active, Sprite, Text, Position, Log, Variable, Setting, File };

struct ExpectStep {
    ExpectKind kind = ExpectKind::PanelOnTop;
    // The panel, object path, log text, variable key, setting key or file name.
    std::string subject;
    // Variable: the object whose flowchart holds it; empty for the data flowchart.
    std::string flowchart;
    // File: where in the document.
    std::string pointer;
    // Log: the level the line must have, if any.
    std::optional<engine::LogLevel> level;
    nlohmann::json expected;
    float tolerance = 0.01f;
};

using ScriptStep = std::variant<TapStep, DragStep, ReleaseStep, WaitStep, BackStep, CloseAdStep, QuitsStep,
                                CallStep, ExpectStep>;

enum class ScriptConsent { Accepted, Asked, Kept };

struct PlayScript {
    // The file it was read from, for messages.
    std::string file;
    // Key and value; the value's JSON kind (integer, float, string) picks the store's kind.
    std::vector<std::pair<std::string, nlohmann::json>> settings;
    std::vector<std::pair<std::string, nlohmann::json>> files;
    bool unlockAll = false;
    std::optional<nlohmann::json> sdkConfig;
    // The SDK facade's scene switches, where the script sets them.
    std::optional<bool> isInitAd;
    std::optional<bool> openTestModeRewardeAd;
    ScriptConsent consent = ScriptConsent::Accepted;
    // The random seed of the run, unless the command line gives one.
    std::optional<std::uint32_t> seed;
    std::vector<ScriptStep> steps;
    // Each step as written, for messages.
    std::vector<std::string> stepTexts;
};

// Reads a script; nothing, with the file and the place of the fault in `error`, when it cannot
// be read or is no such script.
std::optional<PlayScript> LoadPlayScript(const std::filesystem::path& path, std::string& error);
std::optional<PlayScript> ParsePlayScript(std::string_view text, const std::string& file, std::string& error);

// The header word of a consent ("accepted", "asked", "kept").
const char* ConsentName(ScriptConsent consent);

// A relative path that stays inside the directory it is taken from (no root, no "..").
bool IsPlainRelativePath(std::string_view path);

}  // namespace game
