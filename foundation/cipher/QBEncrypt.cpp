/*
 * Encrypts and decrypts buffers by packing bytes into 32-bit words, running the XXTEA rounds over
 * them in place and unpacking the result. The text and Base64 overloads only convert arguments or
 * results and end in the ByteSpan versions. The byte count is encrypted along with the data as an
 * extra last word, so decryption can drop the padding and check the result. No state is kept
 * between calls.
 */
#include "foundation/cipher/QBEncrypt.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/crypto/Base64.h"

namespace Quenby {

namespace {

// Views the text in place without copying, so the span is valid only while the text's storage is.
QBEncrypt::ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

std::string AsText(const QBEncrypt::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

QBEncrypt::Bytes QBEncrypt::Encrypt(ByteSpan data, ByteSpan key) {
    // Empty input would otherwise become a lone length word, which the rounds skip, giving four
    // zero bytes that Decrypt refuses.
    if (data.empty()) return {};
    std::vector<std::uint32_t> words = ToUInt32Array(data, true);
    Encrypt(words, KeyWords(key));
    // Without a length word ToByteArray cannot return nullopt, so the dereference holds. Five
    // bytes of data make two data words and the length word, so 12 bytes come out.
    return *ToByteArray(words, false);
}

QBEncrypt::Bytes QBEncrypt::Encrypt(std::string_view data, ByteSpan key) {
    return Encrypt(AsBytes(data), key);
}

QBEncrypt::Bytes QBEncrypt::Encrypt(ByteSpan data, std::string_view key) {
    return Encrypt(data, AsBytes(key));
}

QBEncrypt::Bytes QBEncrypt::Encrypt(std::string_view data, std::string_view key) {
    return Encrypt(AsBytes(data), AsBytes(key));
}

std::string QBEncrypt::EncryptToBase64String(ByteSpan data, ByteSpan key) {
    return engine::Base64Encode(Encrypt(data, key));
}

std::string QBEncrypt::EncryptToBase64String(std::string_view data, ByteSpan key) {
    return EncryptToBase64String(AsBytes(data), key);
}

std::string QBEncrypt::EncryptToBase64String(ByteSpan data, std::string_view key) {
    return EncryptToBase64String(data, AsBytes(key));
}

std::string QBEncrypt::EncryptToBase64String(std::string_view data, std::string_view key) {
    return EncryptToBase64String(AsBytes(data), AsBytes(key));
}

std::optional<QBEncrypt::Bytes> QBEncrypt::Decrypt(ByteSpan data, ByteSpan key) {
    if (data.empty()) return Bytes{};
    std::vector<std::uint32_t> words = ToUInt32Array(data, false);
    // A ciphertext always holds a data word and the length word; one word is damaged data, not
    // an empty plaintext.
    if (words.size() < 2) return std::nullopt;
    Decrypt(words, KeyWords(key));
    // The last word should now be the byte count; after a wrong key it is an arbitrary value that
    // rarely fits.
    return ToByteArray(words, true);
}

std::optional<QBEncrypt::Bytes> QBEncrypt::Decrypt(ByteSpan data, std::string_view key) {
    return Decrypt(data, AsBytes(key));
}

std::optional<QBEncrypt::Bytes> QBEncrypt::DecryptBase64String(std::string_view data, ByteSpan key) {
    const std::optional<Bytes> bytes = engine::Base64Decode(data);
    // Invalid Base64 and failed decryption give the same empty result, so a caller cannot tell
    // them apart.
    if (!bytes) return std::nullopt;
    return Decrypt(*bytes, key);
}

std::optional<QBEncrypt::Bytes> QBEncrypt::DecryptBase64String(std::string_view data, std::string_view key) {
    return DecryptBase64String(data, AsBytes(key));
}

std::optional<std::string> QBEncrypt::DecryptToString(ByteSpan data, ByteSpan key) {
    const std::optional<Bytes> bytes = Decrypt(data, key);
    if (!bytes) return std::nullopt;
    return AsText(*bytes);
}

std::optional<std::string> QBEncrypt::DecryptToString(ByteSpan data, std::string_view key) {
    return DecryptToString(data, AsBytes(key));
}

std::optional<std::string> QBEncrypt::DecryptBase64StringToString(std::string_view data, ByteSpan key) {
    const std::optional<Bytes> bytes = DecryptBase64String(data, key);
    if (!bytes) return std::nullopt;
    return AsText(*bytes);
}

std::optional<std::string> QBEncrypt::DecryptBase64StringToString(std::string_view data,
                                                                  std::string_view key) {
    return DecryptBase64StringToString(data, AsBytes(key));
}

std::array<unsigned char, 16> QBEncrypt::FixKey(ByteSpan key) {
    std::array<unsigned char, 16> fixed{};
    // Taking the smaller size keeps the copy inside both buffers: a 5-byte key leaves 11 zeros, a
    // 20-byte key loses its last 4 bytes.
    std::copy_n(key.begin(), std::min(key.size(), fixed.size()), fixed.begin());
    return fixed;
}

QBEncrypt::Key QBEncrypt::KeyWords(ByteSpan key) {
    const std::array<unsigned char, 16> fixed = FixKey(key);
    const std::vector<std::uint32_t> words = ToUInt32Array(fixed, false);
    // Sixteen bytes without a length word make exactly four words, so these indexes exist.
    return {words[0], words[1], words[2], words[3]};
}

std::vector<std::uint32_t> QBEncrypt::ToUInt32Array(ByteSpan data, bool includeLength) {
    // Rounds up to whole words: 5 bytes and 8 bytes both need 2.
    const std::size_t count = (data.size() + 3) / 4;
    std::vector<std::uint32_t> words(includeLength ? count + 1 : count, 0u);
    if constexpr (std::endian::native == std::endian::little) {
        // Never more than the words hold; the bound also keeps g++ 12's overflow warning quiet.
        std::memcpy(words.data(), data.data(), std::min(data.size(), count * 4));
    } else {
        // Builds the same words as the little-endian copy, so ciphertext does not depend on the
        // host: byte 5 goes into word 1, shifted left by 8.
        for (std::size_t i = 0; i < data.size(); ++i) {
            words[i >> 2] |= static_cast<std::uint32_t>(data[i]) << ((i & 3) << 3);
        }
    }
    if (includeLength) words[count] = static_cast<std::uint32_t>(data.size());
    return words;
}

std::optional<QBEncrypt::Bytes> QBEncrypt::ToByteArray(std::span<const std::uint32_t> data,
                                                       bool includeLength) {
    std::size_t length = data.size() * 4;
    if (includeLength) {
        if (data.empty()) return std::nullopt;
        // The stored count is read as a signed 32-bit value, like the writer's.
        const std::int64_t n = static_cast<std::int64_t>(data.size() - 1) * 4;
        const std::int64_t m = static_cast<std::int32_t>(data.back());
        // n is the room in the data words, of which padding takes at most 3 bytes. With three
        // words in all, n is 8 and only 5 to 8 pass. The m < 0 test matters when n is 0.
        if (m < n - 3 || m > n || m < 0) return std::nullopt;
        length = static_cast<std::size_t>(m);
    }
    Bytes bytes(length);
    if constexpr (std::endian::native == std::endian::little) {
        // An empty vector's data() may be null, which memcpy must not be given even for 0 bytes.
        if (length > 0) std::memcpy(bytes.data(), data.data(), length);
    } else {
        for (std::size_t i = 0; i < length; ++i)
            bytes[i] = static_cast<unsigned char>(data[i >> 2] >> ((i & 3) << 3));
    }
    return bytes;
}

void QBEncrypt::Encrypt(std::span<std::uint32_t> v, const Key& k) {
    const std::size_t n = v.size();
    // A word needs a neighbour to mix with, and n = 0 would divide by zero below.
    if (n < 2) return;
    const std::size_t last = n - 1;
    // Short buffers get more rounds: 2 words get 6 + 26 = 32, while 53 words or more get 6.
    std::size_t rounds = 6 + 52 / n;
    std::uint32_t sum = 0;
    std::uint32_t z = v[last];
    std::uint32_t y = 0;
    while (rounds-- > 0) {
        sum += delta;
        const std::uint32_t e = (sum >> 2) & 3;
        for (std::size_t p = 0; p < last; ++p) {
            y = v[p + 1];
            // z takes the word's new value, so the next word mixes with a changed left neighbour
            // and a right one still unchanged. Decrypt depends on this order.
            z = v[p] += MX(sum, y, z, p, e, k);
        }
        // The words form a ring: the last one's right neighbour is word 0, already changed in this
        // round.
        y = v[0];
        z = v[last] += MX(sum, y, z, last, e, k);
    }
}

// Undoes Encrypt by taking the rounds, and the words within each round, in reverse, so that every
// MX call sees the values it saw when encrypting.
void QBEncrypt::Decrypt(std::span<std::uint32_t> v, const Key& k) {
    const std::size_t n = v.size();
    if (n < 2) return;
    const std::size_t last = n - 1;
    const std::size_t rounds = 6 + 52 / n;
    // This is the sum Encrypt ended on; both wrap modulo 2^32.
    std::uint32_t sum = static_cast<std::uint32_t>(rounds) * delta;
    std::uint32_t y = v[0];
    std::uint32_t z = 0;
    // delta is odd and there are at most 32 rounds, so the sum reaches 0 only after the last one.
    while (sum != 0) {
        const std::uint32_t e = (sum >> 2) & 3;
        for (std::size_t p = last; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= MX(sum, y, z, p, e, k);
        }
        // Word 0 comes last and needs the restored last word, which is what Encrypt started the
        // round with.
        z = v[last];
        y = v[0] -= MX(sum, y, z, 0, e, k);
        sum -= delta;
    }
}

}  // namespace Quenby
