// A throw-away asset root for animation tests: clips and controllers written as JSON by the test
// itself, a sprite atlas copied from the shipped assets, and a component that records the
// animation events it receives.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "support/TestPaths.h"

namespace engine {
class AudioClip;
}

namespace anim_test {

// Frames of this length keep every animation time exact in binary.
constexpr float kFrame = 0.25f;

class AnimRoot {
  public:
    AnimRoot();
    const std::filesystem::path& Path() const { return dir_.Path(); }
    // Writes `document` as RESOURCE.ENDING under the root, e.g. ("Animations/Door", ".anim.json").
    void Write(const std::string& resource, const std::string& ending, const nlohmann::json& document) const;

  private:
    testing_support::TempDir dir_;
};

// Heard events, as "Method:argument".
class EventLog : public engine::Component {
    TB_COMPONENT(EventLog)
  public:
    std::vector<std::string> heard;
    void Say(std::string text) { heard.push_back("Say:" + text); }
    void Take(float value) { heard.push_back("Take:" + std::to_string(value).substr(0, 4)); }
    void Ping() { heard.push_back("Ping"); }
    void Point(engine::GameObject* object);
    void Sound(const engine::AudioClip* clip);
    void StopAnimator();
};

}  // namespace anim_test
