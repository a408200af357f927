// The picture files of a level's own atlases, found from its prefab without building it: the
// atlases under the level's sprites folder that the prefab names. Loading them reads only the
// sheets and the pictures' sizes; nothing is decoded.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace game {

std::vector<std::filesystem::path> LevelPictureFiles(const std::string& prefabPath,
                                                     const std::string& spritesFolder);

}  // namespace game
