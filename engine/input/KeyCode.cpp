/*
 * Turns a key's name into its code by walking a small fixed table. The match is exact and
 * case-sensitive, so "escape" gives None, and so does "None", which has no row.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <utility>

namespace engine {

KeyCode KeyCodeFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, KeyCode>, 8> kNames{{
        {"Escape", KeyCode::Escape},
        {"Return", KeyCode::Return},
        {"Space", KeyCode::Space},
        {"Backspace", KeyCode::Backspace},
        {"LeftArrow", KeyCode::LeftArrow},
        {"RightArrow", KeyCode::RightArrow},
        {"UpArrow", KeyCode::UpArrow},
        {"DownArrow", KeyCode::DownArrow},
    }};
    for (const auto& [keyName, key] : kNames)
        if (keyName == name) return key;
    return KeyCode::None;
}

}  // namespace engine
