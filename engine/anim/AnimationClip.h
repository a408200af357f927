// Key frames over time for an object and its children (NAME.anim.json under the asset root; the
// format is in README.md here): local position, scale and z rotation, colour and alpha, sprite
// frames, active flags, canvas-group alpha; and events that call methods by name.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/reflect/Arg.h"

namespace engine {

class Sprite;

enum class AnimatedProperty {
    Position,    // local position; two numbers leave z as it is
    Scale,       // local scale; two numbers leave z as it is
    Rotation,    // local z rotation in degrees (x and y rotation are kept)
    Color,       // of the object's sprite renderer, else its UI graphic
    Alpha,       // the alpha of that colour only
    Sprite,      // of the sprite renderer, else the UI image; stepped
    Active,      // the object's own active flag; stepped
    GroupAlpha,  // of the object's canvas group
};

struct AnimationCurve {
    std::string path;  // child path below the animated object, "" for itself
    AnimatedProperty property = AnimatedProperty::Position;
    int components = 1;  // numbers per value: 1, 2, 3 or 4
    std::vector<float> times;
    std::vector<Vector4> values;         // numeric properties and active (1 or 0)
    std::vector<const Sprite*> sprites;  // sprite frames

    // Linear between keys, the first or last value outside them; stepped properties take the
    // last key at or before the time.
    Vector4 Sample(float time) const;
    const Sprite* SampleSprite(float time) const;
    bool Stepped() const {
        return property == AnimatedProperty::Sprite || property == AnimatedProperty::Active;
    }
};

struct AnimationEvent {
    float time = 0.0f;
    std::string method;
    Arg argument;            // none, text, number, clip or sprite
    std::string objectPath;  // an object argument: this path below the animated object
    bool objectArgument = false;
};

class AnimationClip {
  public:
    static constexpr std::string_view kEndings[] = {".anim.json"};
    // Null (and the errors logged with the file and place) when the file is not a valid clip.
    static std::unique_ptr<AnimationClip> LoadFile(const std::filesystem::path& file, std::string_view path);

    const std::string& Path() const { return path_; }
    float Length() const { return length_; }
    bool Loop() const { return loop_; }
    const std::vector<AnimationCurve>& Curves() const { return curves_; }
    // Sorted by time.
    const std::vector<AnimationEvent>& Events() const { return events_; }

  private:
    std::string path_;
    float length_ = 0.0f;
    bool loop_ = false;
    std::vector<AnimationCurve> curves_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
