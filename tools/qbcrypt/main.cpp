// qbcrypt: encrypts and decrypts files with the framework's XXTEA cipher (the SDK configuration
// assets are made with it from their plain sources).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/io/Files.h"
#include "foundation/cipher/QBEncrypt.h"
#include "tools/qbcrypt/Options.h"

namespace {

using Bytes = std::vector<unsigned char>;

constexpr const char* kUsage =
    "usage:\n"
    "  qbcrypt encrypt IN OUT (--key-file F | --key K) [--base64]\n"
    "  qbcrypt decrypt IN OUT (--key-file F | --key K) [--base64]\n"
    "      --key-file F  the key is the content of F (a final line break is not part of it)\n"
    "      --key K       the key itself (visible to other users of the machine; prefer --key-file)\n"
    "      --base64      encrypt writes OUT as Base64 text; decrypt reads IN as Base64 text\n"
    "  Keys of any length are cut or zero-padded to 16 bytes.\n"
    "  Exit status: 0 done, 1 unreadable or unwritable file or failed decryption, 2 usage error.\n";

// Reads the file in binary mode, so no line end is translated and ciphertext arrives unchanged.
// Prints the reason itself, so callers just return on an empty result; an empty file is a success
// with no bytes.
std::optional<Bytes> ReadFile(const std::string& path, const char* what) {
    std::error_code error;
    // On some systems a directory opens as a stream without complaint, so it is caught by name
    // first. With error passed, a path that cannot be examined gives false and is left to the open
    // below to report.
    if (std::filesystem::is_directory(path, error)) {
        std::fprintf(stderr, "qbcrypt: cannot read %s %s: it is a directory\n", what, path.c_str());
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "qbcrypt: cannot read %s %s: %s\n", what, path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        std::fprintf(stderr, "qbcrypt: cannot read %s %s: %s\n", what, path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    return bytes;
}

// The key's bytes from whichever source ParseOptions accepted; keyFile is set whenever key is not,
// so it can be dereferenced. Text from --key is taken whole, while file content loses one final
// line break.
std::optional<Bytes> LoadKey(const qbcrypt::Options& options) {
    if (options.key) return Bytes(options.key->begin(), options.key->end());
    std::optional<Bytes> key = ReadFile(*options.keyFile, "key file");
    if (!key) return std::nullopt;
    // Editors and `echo` end the file with a line break that nobody means as part of the key.
    if (!key->empty() && key->back() == '\n') key->pop_back();
    // Comes second since '\r' stands before '\n': "abc\r\n" becomes "abc\r", then "abc".
    if (!key->empty() && key->back() == '\r') key->pop_back();
    // Tested after the trimming, so a file holding nothing but a line break counts as empty too.
    if (key->empty()) {
        std::fprintf(stderr, "qbcrypt: key file %s is empty\n", options.keyFile->c_str());
        return std::nullopt;
    }
    return key;
}

bool IsSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The encrypted bytes of IN: the file itself, or its Base64 text decoded.
std::optional<Bytes> CipherInput(const qbcrypt::Options& options, const Bytes& input) {
    if (!options.base64) return input;
    // Drops white space at the end only, such as the final line break of a text file; anything
    // within the text is left for Base64Decode to judge.
    std::string text(input.begin(), input.end());
    while (!text.empty() && IsSpace(static_cast<unsigned char>(text.back()))) text.pop_back();
    std::optional<Bytes> bytes = engine::Base64Decode(text);
    if (!bytes) std::fprintf(stderr, "qbcrypt: %s is not valid Base64 text\n", options.input.c_str());
    return bytes;
}

// Loads the key, then the input, converts in memory and writes last, so a failure before the write
// leaves OUT as it was.
int Run(const qbcrypt::Options& options) {
    const std::optional<Bytes> key = LoadKey(options);
    if (!key) return qbcrypt::kExitFailed;
    // A warning, not a failure: the run goes on, and the key is handed over at its own length.
    // With 5 bytes the message says zero-padded, with 20 it says cut.
    if (key->size() != 16) {
        std::fprintf(stderr, "qbcrypt: warning: the key has %zu bytes; it is %s to 16\n", key->size(),
                     key->size() < 16 ? "zero-padded" : "cut");
    }
    const std::optional<Bytes> input = ReadFile(options.input, "input");
    if (!input) return qbcrypt::kExitFailed;

    Bytes output;
    if (options.mode == qbcrypt::Mode::Encrypt) {
        const Bytes cipher = Quenby::QBEncrypt::Encrypt(*input, *key);
        if (options.base64) {
            const std::string text = engine::Base64Encode(cipher);
            // The text is put back into bytes so that one WriteBytes call serves both forms.
            output.assign(text.begin(), text.end());
        } else {
            output = cipher;
        }
    } else {
        const std::optional<Bytes> cipher = CipherInput(options, *input);
        if (!cipher) return qbcrypt::kExitFailed;
        std::optional<Bytes> plain = Quenby::QBEncrypt::Decrypt(*cipher, *key);
        if (!plain) {
            std::fprintf(stderr,
                         "qbcrypt: %s does not decrypt with this key: the stored length does not fit "
                         "(wrong key, or a damaged or truncated file)\n",
                         options.input.c_str());
            return qbcrypt::kExitFailed;
        }
        output = std::move(*plain);
    }
    if (!engine::Files::WriteBytes(options.output, output)) {
        std::fprintf(stderr, "qbcrypt: cannot write %s\n", options.output.c_str());
        return qbcrypt::kExitFailed;
    }
    return qbcrypt::kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The help test comes before ParseOptions, which would refuse "--help" as an unknown command.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return qbcrypt::kExitOk;
    }
    const std::optional<qbcrypt::Options> options = qbcrypt::ParseOptions(args);
    if (!options) {
        std::fputs(kUsage, stderr);
        return qbcrypt::kExitUsage;
    }
    return Run(*options);
}
