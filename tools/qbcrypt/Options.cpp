/*
 * Reads the command line of qbcrypt into Options: the command first, then options and the two file
 * names in any order. Checks that need the whole line come after the loop, and each failure goes
 * through Fail.
 */
#include "tools/qbcrypt/Options.h"

#include <cstdio>

namespace qbcrypt {

namespace {

// Returns the empty result, so a caller can report and leave in one statement.
std::optional<Options> Fail(const std::string& reason) {
    std::fprintf(stderr, "qbcrypt: %s\n", reason.c_str());
    return std::nullopt;
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args) {
    if (args.empty()) return Fail("missing command (encrypt or decrypt)");
    Options options;
    if (args[0] == "encrypt") {
        options.mode = Mode::Encrypt;
    } else if (args[0] == "decrypt") {
        options.mode = Mode::Decrypt;
    } else {
        return Fail("unknown command \"" + args[0] + "\"");
    }
    std::vector<std::string> positional;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--base64") {
            options.base64 = true;
        } else if (arg == "--key" || arg == "--key-file") {
            if (i + 1 >= args.size()) return Fail(arg + " needs a value");
            // A reference to the chosen field, so the test for a repeat and the assignment below
            // serve both options.
            std::optional<std::string>& slot = arg == "--key" ? options.key : options.keyFile;
            if (slot) return Fail(arg + " given twice");
            slot = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            return Fail("unknown option \"" + arg + "\"");
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2) return Fail("expected IN and OUT files");
    // Equal means both or neither was given.
    if (options.key.has_value() == options.keyFile.has_value())
        return Fail("give exactly one of --key and --key-file");
    // A key file's emptiness can only be seen once LoadKey has read it.
    if (options.key && options.key->empty()) return Fail("the key is empty");
    options.input = positional[0];
    options.output = positional[1];
    return options;
}

}  // namespace qbcrypt
