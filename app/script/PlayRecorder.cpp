#include "app/script/PlayRecorder.h"

#include <cmath>
#include <vector>

#include "app/script/PlayScript.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/settings/SettingsStore.h"
#include "game/GameFacade.h"
#include "game/Level.h"
#include "ui/BasePanel.h"
#include "ui/UIManager.h"
#include "ui/UserXY.h"

namespace game {

namespace {

using json = nlohmann::ordered_json;

// Replayed scripts run at 60 frames a second.
constexpr double kFrameRate = 60.0;
// A finger kept down this long without moving is a hold, not a tap.
constexpr int kHoldFrames = 15;
// Before the event system, so that the scene is the one the press lands on.
constexpr int kInputOrder = -75;

double Rounded(double seconds) {
    return std::round(seconds * 10000.0) / 10000.0;
}

int Frames(double seconds) {
    return static_cast<int>(std::lround(seconds * kFrameRate));
}

// The shortest path by which Input::FindByPath finds this very object, or empty.
std::string PathOf(engine::GameObject& object) {
    std::string path = object.Name();
    for (engine::GameObject* above = object.Parent();; above = above->Parent()) {
        if (engine::Input::FindByPath(path) == &object) return path;
        if (!above) return {};
        path = above->Name() + "/" + path;
    }
}

// The object a press at `point` lands on, by a name that leads a replayed tap to the same object,
// or the point itself when no name does.
json TargetAt(engine::Vector2 point) {
    const engine::RaycastHit hit = engine::EventSystem::Raycast(point);
    // Labels and icons inside a button: the button's own name reads better and lands the same.
    std::vector<engine::GameObject*> candidates;
    for (engine::GameObject* object = hit.gameObject; object && candidates.size() < 4;
         object = object->Parent())
        candidates.push_back(object);
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        engine::Vector2 centre{0.0f};
        if (!engine::Input::ScreenPointOf(**it, centre)) continue;
        if (engine::EventSystem::Raycast(centre).gameObject != hit.gameObject) continue;
        if (std::string path = PathOf(**it); !path.empty()) return path;
    }
    return json::array({std::lround(point.x), std::lround(point.y)});
}

}  // namespace

PlayRecorder::~PlayRecorder() {
    if (inputHook_ >= 0) engine::FrameLoop::RemoveHook(inputHook_);
    if (endHook_ >= 0) engine::FrameLoop::RemoveHook(endHook_);
}

void PlayRecorder::KeepPresets(const PlayScript& script) {
    if (!script.settings.empty()) {
        json settings = json::object();
        for (const auto& [key, value] : script.settings) settings[key] = json::parse(value.dump());
        presets_["settings"] = settings;
    }
    if (!script.files.empty()) {
        json files = json::object();
        for (const auto& [name, content] : script.files) files[name] = json::parse(content.dump());
        presets_["files"] = files;
    }
    if (script.unlockAll) presets_["unlockAll"] = true;
    if (script.sdkConfig) presets_["sdkConfig"] = json::parse(script.sdkConfig->dump());
    json switches = json::object();
    if (script.isInitAd) switches["IsInitAd"] = *script.isInitAd;
    if (script.openTestModeRewardeAd) switches["OpenTestMode_RewardeAd"] = *script.openTestModeRewardeAd;
    if (!switches.empty()) presets_["sdkSwitches"] = switches;
    if (script.consent != ScriptConsent::Accepted) presets_["consent"] = ConsentName(script.consent);
}

void PlayRecorder::Start(std::uint32_t seed) {
    seed_ = seed;
    // A run that began without consent replays with the consent dialog open.
    if (!presets_.contains("consent") && !engine::SettingsStore::HasKey(UserXY::kAcceptUserAgreementKey))
        presets_["consent"] = ConsentName(ScriptConsent::Asked);
    inputHook_ = engine::FrameLoop::AddHook(
        engine::FramePhase::Input, [this] { OnInput(); }, kInputOrder);
    endHook_ = engine::FrameLoop::AddHook(engine::FramePhase::EndOfFrame, [this] { OnEndOfFrame(); });
}

void PlayRecorder::AddWaitUntilNow() {
    // The runner starts a step in the frame after the last one ended; the frames between wait.
    const int frames = Frames(now_ - lastStepEndTime_) - 1;
    // Half a frame short, so that the sum of frame times reaches it in exactly that many frames.
    if (frames > 0) steps_.push_back({{"wait", Rounded((frames - 0.5) / kFrameRate)}});
}

void PlayRecorder::EndStepAt(int frame) {
    lastStepEnd_ = frame;
    lastStepEndTime_ = now_ + (frame - frame_) / kFrameRate;
}

void PlayRecorder::OnInput() {
    ++frame_;
    now_ = engine::Time::TimeSinceStart();
    if (frame_ == 1) lastStepEndTime_ = now_;
    for (const engine::PointerEvent& event : engine::Input::FrameEvents()) {
        if (event.action == engine::PointerAction::Down && !press_) {
            AddWaitUntilNow();
            press_ = Press{frame_, now_, event.position, TargetAt(event.position), false};
        } else if (event.action == engine::PointerAction::Move && press_) {
            const engine::Vector2 moved = event.position - press_->point;
            if (std::hypot(moved.x, moved.y) > engine::EventSystem::DragThreshold()) press_->moved = true;
        } else if (event.action == engine::PointerAction::Up && press_) {
            const engine::Vector2 moved = event.position - press_->point;
            if (std::hypot(moved.x, moved.y) > engine::EventSystem::DragThreshold()) press_->moved = true;
            // Frames the finger spent down between the press and the release.
            const int held = std::max(0, Frames(now_ - press_->time) - 1);
            const double seconds = Rounded(held / kFrameRate);
            if (press_->moved) {
                const json to = json::array({std::lround(event.position.x), std::lround(event.position.y)});
                steps_.push_back({{"drag", {{"from", press_->target}, {"to", to}, {"seconds", seconds}}}});
            } else if (held >= kHoldFrames) {
                steps_.push_back({{"hold", {{"on", press_->target}, {"seconds", seconds}}}});
            } else {
                steps_.push_back({{"tap", press_->target}});
            }
            press_.reset();
            EndStepAt(frame_);
        }
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !press_) {
        AddWaitUntilNow();
        steps_.push_back({{"back", true}});
        EndStepAt(frame_ + 1);
    }
}

void PlayRecorder::OnEndOfFrame() {
    const BasePanel* top = UIManager::Instance().TopPanel();
    topPanel_ = top ? top->GetGameObject()->Name() : std::string();
    // The pass flag says something only once a level was played; the level select always has
    // a current one.
    if (!levelPlayed_) levelPlayed_ = engine::GameObject::FindWithTag("Level") != nullptr;
    GameFacade* facade = GameFacade::Instance();
    if (const Level* level = facade ? facade->GetCurrLevel() : nullptr; level && levelPlayed_)
        levelPass_ = std::make_pair(level->Id, level->Pass);
}

json PlayRecorder::Script() const {
    json script = presets_;
    script["seed"] = seed_;
    json steps = steps_;
    // The run went on after the last step: the closing expectations hold after that wait.
    if (const int frames = Frames(now_ - lastStepEndTime_); frames > 0)
        steps.push_back({{"wait", Rounded((frames - 0.5) / kFrameRate)}});
    if (!topPanel_.empty()) steps.push_back({{"expect", {{"panelOnTop", topPanel_}}}});
    // Ids run from 1 in the order of the catalogue file.
    if (levelPass_ && levelPass_->first >= 1) {
        // Built piece by piece: g++ 12 warns falsely about one long concatenation here.
        std::string pointer = "/";
        pointer += std::to_string(levelPass_->first - 1);
        pointer += "/Pass";
        steps.push_back(
            {{"expect", {{"file", "Level.json"}, {"path", pointer}, {"equals", levelPass_->second}}}});
    }
    script["steps"] = steps;
    return script;
}

bool PlayRecorder::Write(const std::filesystem::path& file) const {
    // One step a line, as the shipped scripts are written, so that a designer can edit it.
    json script = Script();
    const json steps = std::move(script["steps"]);
    script.erase("steps");
    std::string text = script.dump();
    text.pop_back();
    if (!script.empty()) text += ",";
    text += "\n  \"steps\": [\n";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        text += "    ";
        text += steps[i].dump();
        text += i + 1 < steps.size() ? ",\n" : "\n";
    }
    text += "  ]\n}\n";
    return engine::Files::WriteText(file, text);
}

}  // namespace game
