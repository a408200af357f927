// The keys the game reads. Escape is also the phone's back key.
#pragma once

#include <string_view>

namespace engine {

enum class KeyCode { None, Escape, Return, Space, Backspace, LeftArrow, RightArrow, UpArrow, DownArrow };

// "Escape", "Return", ... (the enumerator's name); None when unknown.
KeyCode KeyCodeFromName(std::string_view name);

}  // namespace engine
