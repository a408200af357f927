// One argument of a call by name: none, text, number, switch, object, component or asset.
#pragma once

#include <string>
#include <variant>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Component;
class Sprite;
class AudioClip;

using Arg = std::variant<std::monostate, std::string, int, float, bool, Ref<GameObject>, Ref<Component>,
                         const Sprite*, const AudioClip*>;

// Short text for log lines ("\"text\"", "3", "true", "object Door").
std::string DescribeArg(const Arg& arg);

}  // namespace engine
