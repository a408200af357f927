// The command line of qbcrypt.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qbcrypt {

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
    bool base64 = false;
};

// Empty when the command line is not usable; the reason goes to stderr.
std::optional<Options> ParseOptions(const std::vector<std::string>& args);

}  // namespace qbcrypt
