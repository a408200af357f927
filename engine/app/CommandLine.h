// trickbox's command line: every flag takes "--flag VALUE" or "--flag=VALUE". An unknown flag,
// a missing or bad value, or a stray argument is an error with a one-line message.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/app/LaunchOptions.h"

namespace engine {

struct ParsedCommandLine {
    LaunchOptions options;
    bool help = false;
    // Empty when the line was good.
    std::string error;
};

// `arguments` excludes the program name; `defaultAssets` is the asset root without --assets.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments,
                                   std::string_view defaultAssets);
// The flags and what they do, for --help.
std::string CommandLineUsage();

}  // namespace engine
