/*
 * Turns command-line text into checked values. SplitCommandLine sorts the arguments into
 * positionals and options, and the two parsers turn option values into numbers. The parsers print
 * nothing, so a caller that gets an empty result words its own message.
 */
#include "tools/atlaspack/Options.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace atlaspack {

std::optional<int> ParseInt(const std::string& text, int min, int max) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so comparing ptr with end rejects
    // "12px".
    if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max) return std::nullopt;
    return value;
}

std::optional<double> ParseFraction(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The negated range test also refuses NaN, which strtod accepts.
    if (text.empty() || end != text.c_str() + text.size() || !(value >= 0.0 && value <= 1.0))
        return std::nullopt;
    return value;
}

std::optional<CommandLine> SplitCommandLine(const std::vector<std::string>& args,
                                            const std::vector<std::string>& knownOptions) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--")) {
            line.positional.push_back(arg);
            continue;
        }
        if (std::find(knownOptions.begin(), knownOptions.end(), arg) == knownOptions.end()) {
            std::fprintf(stderr, "atlaspack: unknown option %s\n", arg.c_str());
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "atlaspack: %s needs a value\n", arg.c_str());
            return std::nullopt;
        }
        // Takes the next argument as the value even when it starts with "--"; repeated options
        // stay in order.
        line.options.emplace_back(arg, args[++i]);
    }
    return line;
}

}  // namespace atlaspack
