// One entry of the level catalogue: layout settings of a level scene and the player's progress
// on it. Ids run 1, 2, 3, ... in catalogue order.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

struct Level {
    int Id = 0;
    // The scene resource under "Prefabs/Levels/", and the name its instance carries.
    std::string Name;
    std::string KeySprites;
    // This level has already unlocked a successor (set on its first win).
    bool UsedUnLockNewLv = false;
    bool Pass = false;
    // Screen arrangement 0-4 and the screen the camera starts on, 1-3.
    int SizeType = 0;
    int InitScreen = 0;
    // The top bar shows a clock instead of the level number.
    bool NeedTime = false;
    bool UnLock = false;

    std::string ToString() const;
};

// The catalogue file: a JSON array of levels, keys matched by name. Missing keys keep their
// defaults; a value of the wrong kind fails the read with the place named in `error`.
bool ParseLevels(const std::string& text, std::vector<Level>& out, std::string& error);
// Compact JSON of the whole list, keys in field order.
std::string WriteLevels(const std::vector<Level>& levels);

}  // namespace game
