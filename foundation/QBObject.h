// One loosely typed argument of an event ("object" in the framework's terms) and the argument array.
// An empty QBObject (std::monostate) is "none". Pointers are borrowed, never owned.
//     Quenby::QBArgs args{true};                  // the rewarded video's completion flag
//     if (const bool* done = std::get_if<bool>(&args[0])) ...
// A string literal becomes a std::string (the pointer alternative is non-const void*).
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace Quenby {

using QBObject = std::variant<std::monostate, bool, int, float, std::string, void*>;
using QBArgs = std::vector<QBObject>;

}  // namespace Quenby
