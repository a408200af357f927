/*
 * Checks AES-128 in ECB mode with padding against published blocks, then by round trips and by
 * input that must be refused. FromHex and FromText turn readable literals into the byte vectors
 * that AesEcbEncrypt and AesEcbDecrypt take. Both calls return a result that tests false on
 * refusal, so a test asserts it before reading the bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/Aes.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Reads two digits per byte, so "0a1b" gives 0x0a and 0x1b. An odd last digit is dropped without
// notice, and std::stoi throws if a pair does not start with a hex digit.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// Copies the bytes as they are, without a terminating zero. A UTF-8 character therefore counts as
// several bytes towards a length.
Bytes FromText(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// One published example, with its three values as hex text for FromHex. The name only labels
// failures through SCOPED_TRACE.
struct KnownAnswer {
    const char* name;
    const char* key;
    const char* plain;
    const char* cipher;
};

// FIPS-197 appendix C.1 and SP 800-38A F.1.1 (first block), single blocks without padding.
constexpr KnownAnswer kKnownAnswers[] = {
    {"Fips197", "000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
     "69c4e0d86a7b0430d8cdb78070b4c55a"},
    {"Sp80038a", "2b7e151628aed2a6abf7158809cf4f3c", "6bc1bee22e409f96e93d7e117393172a",
     "3ad77bb40d7a3660a89ecaf32466ef97"},
};

TEST(AesEcb, KnownAnswerBlocksThenOneFullPaddingBlock) {
    for (const KnownAnswer& vector : kKnownAnswers) {
        SCOPED_TRACE(vector.name);
        const Bytes key = FromHex(vector.key);
        const Bytes plain = FromHex(vector.plain);
        const auto cipher = engine::AesEcbEncrypt(key, plain);
        // ASSERT rather than EXPECT, because the lines below dereference the result and read fixed
        // offsets from it.
        ASSERT_TRUE(cipher);
        // A whole block of plain text gains a block of sixteen 0x10 bytes.
        ASSERT_EQ(cipher->size(), 32u);
        EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + 16), FromHex(vector.cipher));
        const Bytes paddingBlock(16, 0x10);
        // ECB encrypts each block on its own, so the second block of the cipher text must equal
        // the encryption of empty input, which consists of padding alone.
        const auto paddingOnly = engine::AesEcbEncrypt(key, {});
        ASSERT_TRUE(paddingOnly);
        EXPECT_EQ(Bytes(cipher->begin() + 16, cipher->end()), *paddingOnly);

        const auto decrypted = engine::AesEcbDecrypt(key, *cipher);
        ASSERT_TRUE(decrypted);
        EXPECT_EQ(*decrypted, plain);
    }
}

TEST(AesEcb, PaddedLengthsRoundTrip) {
    const Bytes key = FromText("0123456789abcdef");
    // The padded length is (n / 16 + 1) * 16 in whole numbers: 15 gives 16, 16 gives 32, and 100
    // gives 6 + 1 = 7 blocks, or 112. Between 1 and 16 bytes are added, so even empty input fills
    // a block.
    const struct {
        std::size_t plain;
        std::size_t cipher;
    } cases[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {17, 32}, {100, 112}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        Bytes plain(c.plain);
        // Varied bytes reveal swapped or repeated positions that a constant fill would hide. The
        // cast wraps past 255: index 37 gives 259, stored as 3.
        for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<unsigned char>(i * 7);
        const auto cipher = engine::AesEcbEncrypt(key, plain);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(cipher->size(), c.cipher);
        const auto back = engine::AesEcbDecrypt(key, *cipher);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, plain);
    }
}

TEST(AesEcb, ChineseTextRoundTripsByteForByte) {
    const Bytes key = FromText("tbTestKey-16byte");
    const Bytes plain = FromText(R"({"key":"提示一","text":"點擊門三次 ページ1 제 12 찬"})");
    const auto cipher = engine::AesEcbEncrypt(key, plain);
    ASSERT_TRUE(cipher);
    const auto back = engine::AesEcbDecrypt(key, *cipher);
    ASSERT_TRUE(back);
    EXPECT_EQ(std::string(back->begin(), back->end()), std::string(plain.begin(), plain.end()));
}

TEST(AesEcb, KeyMustBeSixteenBytes) {
    const Bytes plain = FromText("hello");
    // The sizes sit on both sides of 16. The 32 shows that a key length valid for AES-256 is
    // refused as well.
    for (std::size_t size : {0u, 15u, 17u, 32u}) {
        SCOPED_TRACE(size);
        const Bytes key(size, 'k');
        EXPECT_FALSE(engine::AesEcbEncrypt(key, plain));
        EXPECT_FALSE(engine::AesEcbDecrypt(key, Bytes(16, 0)));
    }
}

TEST(AesEcb, DecryptRefusesWrongKeyAndBadLengths) {
    const Bytes key = FromText("0123456789abcdef");
    const auto cipher = engine::AesEcbEncrypt(key, FromText("进入第2关，再来一次"));
    ASSERT_TRUE(cipher);
    // The text is 28 bytes of UTF-8, nine characters of three bytes and one digit, so padding
    // brings it to 32. The prefixes cut below depend on that length.
    ASSERT_EQ(cipher->size(), 32u);
    // The wrong key leaves garbage whose padding does not check out.
    EXPECT_FALSE(engine::AesEcbDecrypt(FromText("fedcba9876543210"), *cipher));

    // Neither an empty input nor a part of a block can be a padded message. At 17 and 31 the first
    // block is complete, and the call must still refuse.
    for (std::size_t size : {0u, 1u, 15u, 17u, 31u}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(engine::AesEcbDecrypt(key, Bytes(cipher->begin(), cipher->begin() + size)));
    }
}

}  // namespace
