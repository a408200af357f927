#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace engine {
namespace {

// OpenSSL's block functions take int lengths: long inputs go through in whole-group chunks.
constexpr std::size_t kBytesPerChunk = 3 * 16384;
constexpr std::size_t kCharsPerChunk = 4 * 16384;

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// EVP_DecodeBlock skips surrounding whitespace and ignores misplaced padding, so the text is
// checked here first: whole groups of four, the alphabet only, "=" only at the very end.
std::size_t PaddingIfValid(std::string_view text, bool& valid) {
    valid = false;
    if (text.size() % 4 != 0) return 0;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const std::string_view body = text.substr(0, text.size() - padding);
    if (!std::all_of(body.begin(), body.end(), IsAlphabet)) return 0;
    valid = true;
    return padding;
}

}  // namespace

std::string Base64Encode(std::span<const unsigned char> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    // Room for one chunk's groups and the terminating zero EVP_EncodeBlock writes.
    std::vector<unsigned char> buffer(kCharsPerChunk + 1);
    for (std::size_t at = 0; at < bytes.size(); at += kBytesPerChunk) {
        const std::size_t length = std::min(kBytesPerChunk, bytes.size() - at);
        const int written = EVP_EncodeBlock(buffer.data(), bytes.data() + at, static_cast<int>(length));
        text.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(written));
    }
    return text;
}

std::optional<std::vector<unsigned char>> Base64Decode(std::string_view text) {
    bool valid = false;
    const std::size_t padding = PaddingIfValid(text, valid);
    if (!valid) return std::nullopt;

    std::vector<unsigned char> bytes(text.size() / 4 * 3);
    std::size_t size = 0;
    for (std::size_t at = 0; at < text.size(); at += kCharsPerChunk) {
        const std::size_t length = std::min(kCharsPerChunk, text.size() - at);
        const int written =
            EVP_DecodeBlock(bytes.data() + size, reinterpret_cast<const unsigned char*>(text.data() + at),
                            static_cast<int>(length));
        if (written < 0) return std::nullopt;
        size += static_cast<std::size_t>(written);
    }
    // EVP_DecodeBlock counts the padded positions as zero bytes.
    bytes.resize(size - padding);
    return bytes;
}

}  // namespace engine
