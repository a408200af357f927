// Small helpers for reading the command lines of atlaspack.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace atlaspack {

// A whole decimal number within [min, max], or empty.
std::optional<int> ParseInt(const std::string& text, int min, int max);
std::optional<double> ParseFraction(const std::string& text);

// Splits arguments into positional ones and "--name value" options (each option takes a
// value). Empty when an option is unknown or lacks its value; the reason goes to stderr.
struct CommandLine {
    std::vector<std::string> positional;
    std::vector<std::pair<std::string, std::string>> options;
};
std::optional<CommandLine> SplitCommandLine(const std::vector<std::string>& args,
                                            const std::vector<std::string>& knownOptions);

}  // namespace atlaspack
