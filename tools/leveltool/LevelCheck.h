// The checks a level must pass before anyone plays it: it builds, every block can start, every
// object, method, sound and item it names exists, its result and answer pictures are in their
// atlases or continuations, it reaches a settlement, and its solution scripts parse. Each problem
// is one line naming the file, the object path and the block or command.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace leveltool {

class LevelWorld;

// The problems of the level `name`, placed in `world`; empty when it passes.
std::vector<std::string> CheckLevel(LevelWorld& world, const std::string& name,
                                    const std::filesystem::path& assetRoot);

}  // namespace leveltool
