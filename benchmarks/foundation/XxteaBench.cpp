// XXTEA throughput of the framework cipher against a plain transcription of the published
// algorithm (Wheeler and Needham's corrected block TEA), over the same byte-buffer format:
// little-endian words, the byte count in an extra last word, a zero-padded 16-byte key.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/cipher/QBEncrypt.h"

namespace {

using Bytes = std::vector<unsigned char>;

namespace reference {

constexpr std::uint32_t kDelta = 0x9e3779b9;

// Shifts and additions bind tighter than ^, so the first part reads (z >> 5) ^ (y << 2). Both p &
// 3 and e lie between 0 and 3, so their xor is always a valid index into the four key words.
std::uint32_t Mx(std::uint32_t sum, std::uint32_t y, std::uint32_t z, unsigned p, unsigned e,
                 const std::uint32_t* key) {
    return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

// The published btea: n > 1 encodes, n < -1 decodes.
void Btea(std::uint32_t* v, int n, const std::uint32_t key[4]) {
    std::uint32_t y;
    std::uint32_t z;
    std::uint32_t sum;
    unsigned p;
    unsigned rounds;
    unsigned e;
    if (n > 1) {
        // Integer division, so short buffers get more rounds: 2 words take 6 + 26 = 32, while 257
        // words take 6.
        rounds = 6 + 52 / n;
        sum = 0;
        // The words form a ring: the left neighbour of the first word is the last one.
        z = v[n - 1];
        do {
            sum += kDelta;
            e = (sum >> 2) & 3;
            for (p = 0; p < static_cast<unsigned>(n - 1); p++) {
                y = v[p + 1];
                z = v[p] += Mx(sum, y, z, p, e, key);
            }
            // The loop leaves p at n - 1, and the last word takes as right neighbour the first
            // word, already changed in this round.
            y = v[0];
            z = v[n - 1] += Mx(sum, y, z, p, e, key);
        } while (--rounds);
    } else if (n < -1) {
        n = -n;
        rounds = 6 + 52 / n;
        // Starts from the sum the encoder ended with and steps back by kDelta each round; the
        // product may wrap, just as the encoder's additions do.
        sum = rounds * kDelta;
        y = v[0];
        do {
            e = (sum >> 2) & 3;
            // Walks down so that each word is restored with the neighbours it had when encoded.
            // The loop ends with p at 0, the index the first word needs below.
            for (p = n - 1; p > 0; p--) {
                z = v[p - 1];
                y = v[p] -= Mx(sum, y, z, p, e, key);
            }
            z = v[n - 1];
            y = v[0] -= Mx(sum, y, z, p, e, key);
            sum -= kDelta;
        } while (--rounds);
    }
}

// Rounds up to whole words and leaves unused bytes zero. Five bytes with the length take 2 + 1 = 3
// words: the fifth byte goes into the low bits of words[1], and the last word holds 5.
std::vector<std::uint32_t> Pack(const Bytes& data, bool withLength) {
    std::vector<std::uint32_t> words((data.size() + 3) / 4 + (withLength ? 1 : 0), 0);
    for (std::size_t i = 0; i < data.size(); ++i) words[i / 4] |= std::uint32_t{data[i]} << (8 * (i % 4));
    if (withLength) words.back() = static_cast<std::uint32_t>(data.size());
    return words;
}

// `count` may be at most four times the number of words.
Bytes Unpack(const std::vector<std::uint32_t>& words, std::size_t count) {
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>(words[i / 4] >> (8 * (i % 4)));
    return bytes;
}

// Shorter keys are filled up with zero bytes; bytes past the sixteenth are ignored.
void KeyWords(const Bytes& key, std::uint32_t out[4]) {
    Bytes fixed(16, 0);
    for (std::size_t i = 0; i < key.size() && i < 16; ++i) fixed[i] = key[i];
    const std::vector<std::uint32_t> words = Pack(fixed, false);
    for (int i = 0; i < 4; ++i) out[i] = words[i];
}

// The result is always whole words with the encoded length inside: 1,024 bytes become 257 words,
// or 1,028 bytes. Empty input gives only the length word, which Btea leaves unchanged because n is
// 1.
Bytes Encrypt(const Bytes& data, const Bytes& key) {
    std::uint32_t k[4];
    KeyWords(key, k);
    std::vector<std::uint32_t> words = Pack(data, true);
    Btea(words.data(), static_cast<int>(words.size()), k);
    return Unpack(words, words.size() * 4);
}

std::optional<Bytes> Decrypt(const Bytes& data, const Bytes& key) {
    std::uint32_t k[4];
    KeyWords(key, k);
    std::vector<std::uint32_t> words = Pack(data, false);
    Btea(words.data(), -static_cast<int>(words.size()), k);
    // n is the room in front of the length word, and a true length lies at most 3 bytes below it.
    // Three words give n = 8, so 5 to 8 are accepted; anything else means a wrong key or damaged
    // data. Reading the length as signed turns huge values negative, which are refused too.
    const std::int64_t n = 4 * (static_cast<std::int64_t>(words.size()) - 1);
    const std::int64_t m = static_cast<std::int32_t>(words.back());
    if (m < n - 3 || m > n || m < 0) return std::nullopt;
    return Unpack(words, static_cast<std::size_t>(m));
}

}  // namespace reference

// A fixed starting state gives the same bytes on every run, so timings compare like with like. The
// byte comes from bits 16 to 23 of the state.
Bytes Data(std::size_t size) {
    Bytes data(size);
    std::uint32_t state = 12345;
    for (unsigned char& byte : data) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<unsigned char>(state >> 16);
    }
    return data;
}

// Exactly 16 bytes, so the key is neither padded nor cut.
const Bytes kKey{'b', 'e', 'n', 'c', 'h', '-', 'k', 'e', 'y', '-', '0', '0', '0', '0', '1', '6'};

// Both implementations must agree before either is timed.
bool Agree(const Bytes& plain) {
    // Besides equal ciphertext, each side must decrypt it back to the input; a decryption that
    // returns no value compares unequal and fails the check.
    const Bytes cipher = Quenby::QBEncrypt::Encrypt(plain, kKey);
    return cipher == reference::Encrypt(plain, kKey) && reference::Decrypt(cipher, kKey) == plain &&
           Quenby::QBEncrypt::Decrypt(cipher, kKey) == plain;
}

template <bool kFramework>
void BM_XxteaEncrypt(benchmark::State& state) {
    const Bytes plain = Data(static_cast<std::size_t>(state.range(0)));
    // After SkipWithError the loop below runs no iterations, so a mismatch is reported without a
    // timing.
    if (!Agree(plain)) state.SkipWithError("implementations disagree");
    for (auto _ : state) {
        Bytes cipher = kFramework ? Quenby::QBEncrypt::Encrypt(plain, kKey) : reference::Encrypt(plain, kKey);
        benchmark::DoNotOptimize(cipher.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

template <bool kFramework>
void BM_XxteaDecrypt(benchmark::State& state) {
    const Bytes plain = Data(static_cast<std::size_t>(state.range(0)));
    if (!Agree(plain)) state.SkipWithError("implementations disagree");
    // Both variants decrypt the framework's ciphertext, which Agree has shown the reference can
    // read as well.
    const Bytes cipher = Quenby::QBEncrypt::Encrypt(plain, kKey);
    for (auto _ : state) {
        auto back = kFramework ? Quenby::QBEncrypt::Decrypt(cipher, kKey) : reference::Decrypt(cipher, kKey);
        // Dereferenced without a test, relying on Agree having already decrypted this same input
        // successfully.
        benchmark::DoNotOptimize(back->data());
    }
    // Counts plaintext bytes, as the encrypt benchmark does, so the two rates can be compared
    // directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// Sizes are 1 KiB and 1 MiB; both are long enough to take the minimum of 6 rounds.
BENCHMARK(BM_XxteaEncrypt<true>)->Name("Xxtea/Encrypt/QBEncrypt")->Arg(1 << 10)->Arg(1 << 20);
BENCHMARK(BM_XxteaEncrypt<false>)->Name("Xxtea/Encrypt/Reference")->Arg(1 << 10)->Arg(1 << 20);
BENCHMARK(BM_XxteaDecrypt<true>)->Name("Xxtea/Decrypt/QBEncrypt")->Arg(1 << 10)->Arg(1 << 20);
BENCHMARK(BM_XxteaDecrypt<false>)->Name("Xxtea/Decrypt/Reference")->Arg(1 << 10)->Arg(1 << 20);

}  // namespace
