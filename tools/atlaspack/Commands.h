// The sub-commands of atlaspack. Each takes the arguments after its own name and returns
// the process exit code: 0 done, 1 failed (message on stderr), 2 wrong usage.
#pragma once

#include <string>
#include <vector>

namespace atlaspack {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

int RunPack(const std::vector<std::string>& args);
int RunSheet(const std::vector<std::string>& args);
int RunCompare(const std::vector<std::string>& args);

}  // namespace atlaspack
