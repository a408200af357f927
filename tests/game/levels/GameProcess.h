// Runs the built game headless in a fresh data directory and collects its exit code and output.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace game_test {

struct GameResult {
    int exitCode = -1;
    // Standard output and error together.
    std::string output;
};

class GameProcess {
  public:
    // Runs "trickbox --headless --data-dir <DataDir()> <arguments>".
    GameResult Run(const std::vector<std::string>& arguments) const;
    // The same with a play script written to a file of the data directory's sibling folder.
    GameResult RunScript(const std::string& scriptJson, const std::vector<std::string>& arguments = {}) const;

    const std::filesystem::path& DataDir() const { return dataDir_.Path(); }
    const std::filesystem::path& ScriptDir() const { return scriptDir_.Path(); }

  private:
    testing_support::TempDir dataDir_;
    testing_support::TempDir scriptDir_;
};

}  // namespace game_test
