// ltlang: encrypts the game's language files from their JSON sources, and decrypts them back.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "tools/ltlang/LanguageFile.h"
#include "tools/ltlang/Options.h"

namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  ltlang encrypt IN.json OUT (--key-file F | --key K)\n"
    "  ltlang decrypt IN OUT.json (--key-file F | --key K)\n"
    "      IN.json holds {\"LanguageType\": code, \"LanguageData\": {key: text, ...}} in UTF-8;\n"
    "      OUT is its language file: Base64 text of the JSON encrypted with AES-128-ECB.\n"
    "      --key-file F  the key is the content of F (a final line break is not part of it)\n"
    "      --key K       the key itself (visible to other users of the machine; prefer --key-file)\n"
    "  The key has 16 bytes. Exit status: 0 done, 1 unreadable or unwritable file, a source that\n"
    "  is not a language file or a failed decryption, 2 usage error.\n";

// Returns the whole file, or empty after printing the reason; what names the file's role in that
// message. Binary mode keeps every byte as stored, which matters for the key's length and its line
// break. An empty file gives an empty string, not a failure.
std::optional<std::string> ReadFile(const std::string& path, const char* what) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "ltlang: cannot read %s %s: %s\n", what, path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        std::fprintf(stderr, "ltlang: cannot read %s %s: %s\n", what, path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    return text;
}

// Goes through key, input, conversion and output in that order and stops at the first failure, so
// OUT is not touched unless the conversion succeeded.
int Run(const ltlang::Options& options) {
    std::string key;
    if (options.key) {
        key = *options.key;
    } else {
        auto content = ReadFile(*options.keyFile, "key file");
        if (!content) return ltlang::kExitFailed;
        key = std::move(*content);
        // Editors and `echo` end the file with a line break that nobody means as part of the key.
        if (!key.empty() && key.back() == '\n') key.pop_back();
        // Undoes a Windows line end after the '\n' is gone: 16 characters plus "\r\n" are 18
        // bytes, then 17, then 16. Just one break is removed; with two '\n' the key still has 17
        // bytes and is refused below.
        if (!key.empty() && key.back() == '\r') key.pop_back();
    }
    // Applies to both key sources; a wrong length counts as a usage error even when the key came
    // from a file.
    if (key.size() != 16) {
        std::fprintf(stderr, "ltlang: the key must have 16 bytes (AES-128); it has %zu\n", key.size());
        return ltlang::kExitUsage;
    }
    const auto input = ReadFile(options.input, "input");
    if (!input) return ltlang::kExitFailed;

    // A view of key's bytes, not a copy, so key has to stay alive and unchanged until the
    // conversion is done.
    const auto keyBytes = std::span(reinterpret_cast<const unsigned char*>(key.data()), key.size());
    std::string error;
    const std::optional<std::string> output = options.mode == ltlang::Mode::Encrypt
                                                  ? ltlang::EncryptLanguage(*input, keyBytes, error)
                                                  : ltlang::DecryptLanguage(*input, keyBytes, error);
    if (!output) {
        std::fprintf(stderr, "ltlang: %s: %s\n", options.input.c_str(), error.c_str());
        return ltlang::kExitFailed;
    }
    if (!engine::Files::WriteText(options.output, *output)) {
        std::fprintf(stderr, "ltlang: cannot write %s\n", options.output.c_str());
        return ltlang::kExitFailed;
    }
    return ltlang::kExitOk;
}

}  // namespace

// Help goes to stdout with status 0 when asked for; after a bad command line the same text goes to
// stderr with status 2.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return ltlang::kExitOk;
    }
    const std::optional<ltlang::Options> options = ltlang::ParseOptions(args);
    if (!options) {
        std::fputs(kUsage, stderr);
        return ltlang::kExitUsage;
    }
    return Run(*options);
}
