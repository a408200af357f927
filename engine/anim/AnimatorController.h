// The state machine an Animator runs (NAME.controller.json under the asset root; the format is
// in README.md here): bool parameters, and layers of named states, each playing a clip, with
// transitions between them on parameters or when a state has played to a point.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/FieldCodecFwd.h"

namespace engine {

class AnimationClip;
class LoadContext;
class CloneMap;

struct AnimatorState {
    std::string name;
    const AnimationClip* clip = nullptr;  // null: the state animates nothing
    float speed = 1.0f;
};

struct AnimatorCondition {
    int parameter = 0;
    bool value = true;
};

struct AnimatorTransition {
    int from = -1;  // -1: from any other state
    int to = 0;
    std::vector<AnimatorCondition> conditions;  // all must hold
    float exitTime = -1.0f;                     // normalized time to reach first; negative: none
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;
    std::vector<AnimatorTransition> transitions;  // tried in order

    // -1 when the layer has no such state.
    int FindState(std::string_view stateName) const;
};

struct AnimatorParameter {
    std::string name;
    bool defaultValue = false;
};

class AnimatorController {
  public:
    static constexpr std::string_view kEndings[] = {".controller.json"};
    // Null (and the errors logged with the file and place) when the file is not valid.
    static std::unique_ptr<AnimatorController> LoadFile(const std::filesystem::path& file,
                                                        std::string_view path);

    const std::string& Path() const { return path_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorLayer>& Layers() const { return layers_; }
    // -1 when there is no such parameter.
    int FindParameter(std::string_view name) const;

  private:
    std::string path_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
};

// Controller fields in scene data: the resource path ("Animations/Lever") or null.
TB_DECLARE_VALUE_CODEC(const AnimatorController*);

}  // namespace engine
