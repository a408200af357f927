// XXTEA (corrected block TEA) over a whole buffer, with the plaintext's byte count stored in the
// last word of the ciphertext, a 128-bit key made from a key of any length, and byte, text and
// Base64 entry points. Text is UTF-8 bytes in std::string.
//
// Decryption reports a wrong key or damaged data through the stored length: when it does not fit
// the buffer the result is empty (std::nullopt), as it is for a ciphertext of 1 to 4 bytes, too
// short to hold a data word and the length word. Empty input gives empty output both ways.
//     auto text = Quenby::QBEncrypt::DecryptToString(asset->bytes, build::kConfigKey);
//     if (!text) engine::Log::Error("...");
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quenby {

class QBEncrypt {
  public:
    using Bytes = std::vector<unsigned char>;
    using ByteSpan = std::span<const unsigned char>;
    using Key = std::array<std::uint32_t, 4>;

    static constexpr std::uint32_t delta = 0x9E3779B9u;

    static Bytes Encrypt(ByteSpan data, ByteSpan key);
    static Bytes Encrypt(std::string_view data, ByteSpan key);
    static Bytes Encrypt(ByteSpan data, std::string_view key);
    static Bytes Encrypt(std::string_view data, std::string_view key);

    static std::string EncryptToBase64String(ByteSpan data, ByteSpan key);
    static std::string EncryptToBase64String(std::string_view data, ByteSpan key);
    static std::string EncryptToBase64String(ByteSpan data, std::string_view key);
    static std::string EncryptToBase64String(std::string_view data, std::string_view key);

    static std::optional<Bytes> Decrypt(ByteSpan data, ByteSpan key);
    static std::optional<Bytes> Decrypt(ByteSpan data, std::string_view key);

    // Also empty when the text is not valid Base64.
    static std::optional<Bytes> DecryptBase64String(std::string_view data, ByteSpan key);
    static std::optional<Bytes> DecryptBase64String(std::string_view data, std::string_view key);

    static std::optional<std::string> DecryptToString(ByteSpan data, ByteSpan key);
    static std::optional<std::string> DecryptToString(ByteSpan data, std::string_view key);

    static std::optional<std::string> DecryptBase64StringToString(std::string_view data, ByteSpan key);
    static std::optional<std::string> DecryptBase64StringToString(std::string_view data,
                                                                  std::string_view key);

    // Exactly 16 bytes: a shorter key is zero-padded at the end, a longer one cut.
    static std::array<unsigned char, 16> FixKey(ByteSpan key);

    // Little-endian words, the last one zero-padded; with includeLength one more word holds the byte count.
    static std::vector<std::uint32_t> ToUInt32Array(ByteSpan data, bool includeLength);
    // With includeLength the last word is the byte count, which must fit the other words (else empty).
    static std::optional<Bytes> ToByteArray(std::span<const std::uint32_t> data, bool includeLength);

    // The rounds, in place. Fewer than two words are left as they are.
    static void Encrypt(std::span<std::uint32_t> v, const Key& k);
    static void Decrypt(std::span<std::uint32_t> v, const Key& k);

    static std::uint32_t MX(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::size_t p,
                            std::uint32_t e, const Key& k) {
        return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
    }

  private:
    static Key KeyWords(ByteSpan key);
};

}  // namespace Quenby
