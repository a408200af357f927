// Checks one expectation of a solution script against the running game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/script/PlayScript.h"

namespace engine {
class GameObject;
class LogCapture;
}  // namespace engine

namespace game {

// Nothing when the expectation holds; otherwise "expected ..., found ...".
std::optional<std::string> CheckExpectation(const ExpectStep& step, const engine::LogCapture& log);

// An object by name, or by a path of names below it ("Level1/Key"), active or not; the first
// match in hierarchy order.
engine::GameObject* FindAnyObject(std::string_view path);

}  // namespace game
