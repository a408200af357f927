// The command line of ltlang.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ltlang {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

enum class Mode { Encrypt, Decrypt };

struct Options {
    Mode mode = Mode::Encrypt;
    std::string input;
    std::string output;
    // Exactly one of the two is set.
    std::optional<std::string> key;
    std::optional<std::string> keyFile;
};

// Empty when the command line is not usable; the reason goes to stderr.
std::optional<Options> ParseOptions(const std::vector<std::string>& args);

}  // namespace ltlang
