/*
 * Pins the cipher's byte format and its failure results with fixed vectors, round trips and
 * hand-packed words. Bytes are packed four to a 32-bit word, lowest byte first, and a last word
 * with the plaintext length is added before encryption. Decryption uses that word to tell a good
 * result from garbage and reports failure as a result without a value. The byte, text and Base64
 * forms run against one KnownAnswer table, so a form that drifts from the others shows up as a
 * mismatch.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/cipher/QBEncrypt.h"

namespace {

using Quenby::QBEncrypt;
using Bytes = std::vector<unsigned char>;

// Takes two digits per byte, so "d67d" becomes 0xd6, 0x7d. Testing i + 1 against the size drops an
// odd last digit and also copes with an empty string, where size() - 1 would wrap. std::stoi
// throws if a pair does not start with a hex digit.
Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

Bytes FromText(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Yields 0, 1, 2 and so on, wrapping after 255. The leading zero matters: Counting(1) is a single
// zero byte, which survives a round trip only if the length word, not the padding, decides where
// the data ends.
Bytes Counting(std::size_t count) {
    Bytes bytes;
    bytes.reserve(count);
    for (std::size_t i = 0; i < count; ++i) bytes.push_back(static_cast<unsigned char>(i));
    return bytes;
}

// Computed once with an independent implementation of the published algorithm.
struct KnownAnswer {
    const char* name;
    Bytes plain;
    std::string key;
    // Holds the same bytes as cipherBase64. One plaintext byte takes a data word plus the length
    // word, so 8 bytes or 16 digits.
    std::string cipherHex;
    std::string cipherBase64;
};

// The table is built on the first call and lives until exit, so references into it stay valid. The
// damage test picks row 1 by index, so keep the row order.
const std::vector<KnownAnswer>& KnownAnswers() {
    static const std::vector<KnownAnswer> answers = {
        {"one byte, short key", FromText("a"), "1234567890", "d67d2d20de046caa", "1n0tIN4EbKo="},
        {"text, 16-byte key", FromText("Hello, Quenby!"), "fixture-key-0016",
         "157ef4d0aa3b0c678ba13d31f51a930385a68c00", "FX700Ko7DGeLoT0x9RqTA4WmjAA="},
        {"UTF-8 text, 20-byte key", FromText("配置文件 ünïcödé"), "0123456789abcdefXYZW",
         "0a7da3bc1956f1e574a34b26ed89030319b9fe376af5c94b5fe6d9de",
         "Cn2jvBlW8eV0o0sm7YkDAxm5/jdq9clLX+bZ3g=="},
        {"32 bytes, empty key", Counting(32), "",
         "6b6a3b2edb96026298baec197c46e65f6914752f3e844161931e8f5f617dd61268516076",
         "a2o7LtuWAmKYuuwZfEbmX2kUdS8+hEFhkx6PX2F91hJoUWB2"},
    };
    return answers;
}

TEST(QBEncrypt, RoundsMatchThePublishedZeroVector) {
    std::array<std::uint32_t, 2> v{0, 0};
    // Both calls work in place: Decrypt starts from the ciphertext just checked and must bring the
    // zeros back.
    QBEncrypt::Encrypt(v, QBEncrypt::Key{0, 0, 0, 0});
    EXPECT_EQ(v[0], 0x053704abu);
    EXPECT_EQ(v[1], 0x575d8c80u);
    QBEncrypt::Decrypt(v, QBEncrypt::Key{0, 0, 0, 0});
    EXPECT_EQ(v[0], 0u);
    EXPECT_EQ(v[1], 0u);

    // Four different key words and two different data words expose a swapped order, which the
    // all-zero case cannot.
    std::array<std::uint32_t, 2> w{0x01020304, 0x05060708};
    QBEncrypt::Encrypt(w, QBEncrypt::Key{0x01234567, 0x89abcdef, 0xfedcba98, 0x76543210});
    EXPECT_EQ(w[0], 0xca7919a6u);
    EXPECT_EQ(w[1], 0xdf0c8668u);
}

TEST(QBEncrypt, KnownAnswersInEveryForm) {
    for (const KnownAnswer& k : KnownAnswers()) {
        SCOPED_TRACE(k.name);
        const Bytes expected = FromHex(k.cipherHex);
        EXPECT_EQ(QBEncrypt::Encrypt(k.plain, k.key), expected);
        EXPECT_EQ(QBEncrypt::Encrypt(k.plain, FromText(k.key)), expected);
        // Built from the byte range because Counting(32) starts with a zero byte, where a C string
        // would end.
        const std::string plainText(k.plain.begin(), k.plain.end());
        EXPECT_EQ(QBEncrypt::Encrypt(plainText, k.key), expected);
        EXPECT_EQ(QBEncrypt::Encrypt(plainText, FromText(k.key)), expected);
        EXPECT_EQ(QBEncrypt::EncryptToBase64String(k.plain, k.key), k.cipherBase64);
        EXPECT_EQ(QBEncrypt::EncryptToBase64String(plainText, k.key), k.cipherBase64);

        EXPECT_EQ(QBEncrypt::Decrypt(expected, k.key), k.plain);
        EXPECT_EQ(QBEncrypt::Decrypt(expected, FromText(k.key)), k.plain);
        EXPECT_EQ(QBEncrypt::DecryptToString(expected, k.key), plainText);
        EXPECT_EQ(QBEncrypt::DecryptBase64String(k.cipherBase64, k.key), k.plain);
        EXPECT_EQ(QBEncrypt::DecryptBase64StringToString(k.cipherBase64, FromText(k.key)), plainText);
    }
}

TEST(QBEncrypt, CiphertextHoldsTheDataWordsAndTheLengthWord) {
    // Lengths 1 to 9 cross two word boundaries: 4 bytes give 4 * (1 + 1) = 8, 5 give 4 * (2 + 1) =
    // 12 and 9 give 4 * (3 + 1) = 16.
    for (std::size_t length = 1; length <= 9; ++length) {
        SCOPED_TRACE(length);
        const Bytes cipher = QBEncrypt::Encrypt(Counting(length), "key");
        EXPECT_EQ(cipher.size(), 4 * ((length + 3) / 4 + 1));
        EXPECT_EQ(QBEncrypt::Decrypt(cipher, "key"), Counting(length));
    }
}

TEST(QBEncrypt, KeysAreZeroPaddedOrCutTo16Bytes) {
    const Bytes plain = FromText("configuration");
    Bytes padded = FromText("0123456789");
    padded.resize(16, 0);
    EXPECT_EQ(QBEncrypt::Encrypt(plain, "0123456789"), QBEncrypt::Encrypt(plain, padded));
    EXPECT_EQ(QBEncrypt::Encrypt(plain, "0123456789abcdefTAIL"),
              QBEncrypt::Encrypt(plain, "0123456789abcdef"));
    // The sixteenth character must still count, so the cut may not come one byte early.
    EXPECT_NE(QBEncrypt::Encrypt(plain, "0123456789abcdef"), QBEncrypt::Encrypt(plain, "0123456789abcdeF"));

    const auto fixed = QBEncrypt::FixKey(FromText("abc"));
    EXPECT_EQ(fixed[0], 'a');
    EXPECT_EQ(fixed[2], 'c');
    EXPECT_EQ(fixed[3], 0);
    EXPECT_EQ(fixed[15], 0);
}

TEST(QBEncrypt, AWrongKeyOrDamagedDataFailsTheLengthCheck) {
    const KnownAnswer& k = KnownAnswers()[1];
    const Bytes cipher = FromHex(k.cipherHex);
    // Nothing compares keys: a wrong key just decrypts to other words, and a length word out of
    // range gives it away. The fixture has 14 bytes in four data words, so only 13 to 16 would
    // pass. Keep the keys fixed, as a random one could hit that range by chance.
    EXPECT_FALSE(QBEncrypt::Decrypt(cipher, "fixture-key-0017").has_value());
    EXPECT_FALSE(QBEncrypt::DecryptToString(cipher, "another key").has_value());

    Bytes truncated = cipher;
    // Dropping a whole word, 20 to 16 bytes, keeps the size a multiple of four, so the size alone
    // cannot explain the failure.
    truncated.resize(truncated.size() - 4);
    EXPECT_FALSE(QBEncrypt::Decrypt(truncated, k.key).has_value());

    Bytes flipped = cipher;
    flipped[5] ^= 0x01;
    EXPECT_FALSE(QBEncrypt::Decrypt(flipped, k.key).has_value());
}

TEST(QBEncrypt, TheStoredLengthMustFitTheLastDataWord) {
    // Three data words hold 9 to 12 bytes.
    struct Case {
        std::uint32_t stored;
        bool fits;
    };
    for (const Case c :
         {Case{8, false}, Case{9, true}, Case{12, true}, Case{13, false}, Case{0xFFFFFFFFu, false}}) {
        SCOPED_TRACE(c.stored);
        // The true flag makes the last word the length. With 9 stored, the third data word gives
        // only its low byte, so "abcdefghi" comes out. 0xFFFFFFFF would be -1 if read as signed
        // and slip under a check of the upper bound alone.
        const std::vector<std::uint32_t> words{0x64636261, 0x68676665, 0x6c6b6a69, c.stored};
        const auto bytes = QBEncrypt::ToByteArray(words, true);
        ASSERT_EQ(bytes.has_value(), c.fits);
        if (c.fits) {
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()),
                      std::string("abcdefghijkl").substr(0, c.stored));
        }
    }
    // Without the flag no word is taken as a length, so one word gives four bytes. Packing "abcde"
    // leaves 'e' (0x65) alone in the low byte of the second word, followed by the length 5.
    EXPECT_EQ(QBEncrypt::ToByteArray(std::vector<std::uint32_t>{0x64636261}, false)->size(), 4u);
    EXPECT_EQ(QBEncrypt::ToUInt32Array(FromText("abcde"), true),
              (std::vector<std::uint32_t>{0x64636261, 0x65, 5}));
}

// Every ciphertext holds at least a data word and the length word (8 bytes): anything from 1 to 4
// bytes is damaged, never an empty plaintext.
TEST(QBEncrypt, ACiphertextOfOneWordOrLessGivesNone) {
    for (const Bytes& cipher : {Bytes{0}, Bytes{0, 0, 0}, Bytes{0, 0, 0, 0}, Bytes{0xFF, 0xFF, 0xFF, 0xFF}}) {
        SCOPED_TRACE(cipher.size());
        EXPECT_FALSE(QBEncrypt::Decrypt(cipher, "key").has_value());
        EXPECT_FALSE(QBEncrypt::DecryptToString(cipher, "key").has_value());
    }
    EXPECT_FALSE(QBEncrypt::DecryptBase64StringToString("AAAAAA==", "key").has_value());
    // Unpacking a lone length word of 0 is an empty byte array.
    const auto empty = QBEncrypt::ToByteArray(std::vector<std::uint32_t>{0}, true);
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

TEST(QBEncrypt, EmptyInputGivesEmptyOutputBothWays) {
    EXPECT_TRUE(QBEncrypt::Encrypt(Bytes{}, "key").empty());
    const auto plain = QBEncrypt::Decrypt(Bytes{}, "key");
    // Zero bytes of input count as success with an empty value, unlike the 1 to 4 byte inputs
    // above, which give no value.
    ASSERT_TRUE(plain.has_value());
    EXPECT_TRUE(plain->empty());
    EXPECT_EQ(QBEncrypt::EncryptToBase64String(std::string(), "key"), "");
    EXPECT_EQ(QBEncrypt::DecryptBase64StringToString("", "key"), std::string());
}

TEST(QBEncrypt, Base64RoundTripsAnyUtf8Text) {
    // Characters of several bytes make the byte count exceed the character count; the stored
    // length has to count bytes.
    const std::string texts[] = {"x", "plain ascii config {\"a\": 1}", "广告配置：横幅、插屏、激励视频",
                                 "日本語テキスト 한국어", "emoji 🎮 and \t tabs\n"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::string encoded = QBEncrypt::EncryptToBase64String(text, "fixture-key-0016");
        EXPECT_EQ(QBEncrypt::DecryptBase64StringToString(encoded, "fixture-key-0016"), text);
    }
}

TEST(QBEncrypt, InvalidBase64GivesNone) {
    // The first input has characters outside the Base64 alphabet; the second has valid ones, but
    // three do not fill a group of four.
    EXPECT_FALSE(QBEncrypt::DecryptBase64String("not base64!", "key").has_value());
    EXPECT_FALSE(QBEncrypt::DecryptBase64StringToString("abc", "key").has_value());
}

}  // namespace
