// File tests for the game's persistence.
#pragma once

#include <string>

namespace game {

class IOUtility {
  public:
    static bool isFileExists(const std::string& path);
};

}  // namespace game
