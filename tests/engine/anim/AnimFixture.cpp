/*
 * Supplies what the animation tests share: a temporary asset root holding one sprite atlas and one
 * sound, and a component that turns each event it receives into a line of text. Tests add their
 * own JSON with Write, load it by resource name and compare the heard lines. The copied files must
 * exist in the source tree, since copy_file throws otherwise.
 */
#include "AnimFixture.h"

#include <fstream>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"

namespace anim_test {

// Clip events find these methods by name, so each string must match the "method" used in a test's
// clip.
TB_REGISTER(EventLog, engine::Component) {
    r.Method("Say", &EventLog::Say);
    r.Method("Take", &EventLog::Take);
    r.Method("Ping", &EventLog::Ping);
    r.Method("Point", &EventLog::Point);
    r.Method("Sound", &EventLog::Sound);
    r.Method("StopAnimator", &EventLog::StopAnimator);
}

void EventLog::Point(engine::GameObject* object) {
    heard.push_back("Point:" + (object ? object->Name() : "null"));
}

void EventLog::Sound(const engine::AudioClip* clip) {
    heard.push_back("Sound:" + (clip ? clip->Name() : "null"));
}

void EventLog::StopAnimator() {
    heard.push_back("StopAnimator");
    GetComponent<engine::Animator>()->SetEnabled(false);
}

AnimRoot::AnimRoot() {
    const auto sprites = testing_support::AssetsDir() / "Sprites/Main";
    std::filesystem::create_directories(dir_ / "Sprites");
    std::filesystem::copy_file(sprites / "UI1.png", dir_ / "Sprites/UI1.png");
    std::filesystem::copy_file(sprites / "UI1.atlas.json", dir_ / "Sprites/UI1.atlas.json");
    std::filesystem::create_directories(dir_ / "Audios");
    std::filesystem::copy_file(testing_support::SourceDir() / "tests/engine/audio/fixtures/tone.ogg",
                               dir_ / "Audios/tone.ogg");
}

void AnimRoot::Write(const std::string& resource, const std::string& ending,
                     const nlohmann::json& document) const {
    const std::filesystem::path file = dir_ / (resource + ending);
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed before Write returns and can be
    // loaded at once.
    std::ofstream(file) << document.dump(2);
}

}  // namespace anim_test
