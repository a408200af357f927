/*
 * Turns the arguments after the program name into Options in one pass, then checks what the pass
 * cannot judge alone: the number of files and the presence of a key. The first fault prints its
 * reason and ends the parse.
 */
#include "tools/ltlang/Options.h"

#include <cstdio>

namespace ltlang {

std::optional<Options> ParseOptions(const std::vector<std::string>& args) {
    if (args.empty()) {
        std::fputs("ltlang: no command given\n", stderr);
        return std::nullopt;
    }
    Options options;
    if (args[0] == "encrypt") {
        options.mode = Mode::Encrypt;
    } else if (args[0] == "decrypt") {
        options.mode = Mode::Decrypt;
    } else {
        std::fprintf(stderr, "ltlang: unknown command \"%s\"\n", args[0].c_str());
        return std::nullopt;
    }
    std::vector<std::string> files;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--key" || arg == "--key-file") {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "ltlang: %s needs a value\n", arg.c_str());
                return std::nullopt;
            }
            // Checks both fields, so a second key option is refused whether it repeats the first
            // or is the other kind.
            if (options.key || options.keyFile) {
                std::fputs("ltlang: give one key, with --key or --key-file\n", stderr);
                return std::nullopt;
            }
            (arg == "--key" ? options.key : options.keyFile) = args[++i];
        } else if (arg.starts_with("--")) {
            std::fprintf(stderr, "ltlang: unknown option %s\n", arg.c_str());
            return std::nullopt;
        } else {
            // Only "--" marks an option, so "-x" is taken as a file name.
            files.push_back(arg);
        }
    }
    if (files.size() != 2) {
        std::fputs("ltlang: expected an input and an output file\n", stderr);
        return std::nullopt;
    }
    if (!options.key && !options.keyFile) {
        std::fputs("ltlang: no key given (--key-file F or --key K)\n", stderr);
        return std::nullopt;
    }
    // Order on the command line decides: input first, then output, with options allowed between
    // them.
    options.input = files[0];
    options.output = files[1];
    return options;
}

}  // namespace ltlang
