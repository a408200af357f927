#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes FromText(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(Base64, Rfc4648VectorsBothWays) {
    const struct {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(engine::Base64Encode(FromText(c.plain)), c.encoded);
        const auto decoded = engine::Base64Decode(c.encoded);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, FromText(c.plain));
    }
}

TEST(Base64, StandardAlphabetForHighBytes) {
    EXPECT_EQ(engine::Base64Encode(Bytes{0xFB, 0xFF, 0xBF}), "+/+/");
    const auto decoded = engine::Base64Decode("+/+/");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, (Bytes{0xFB, 0xFF, 0xBF}));
}

TEST(Base64, RefusesTextThatIsNotPaddedBase64) {
    using namespace std::string_literals;
    const std::string cases[] = {
        "Zg",         // padding missing
        "Zg=",        // incomplete group
        "Z===",       // too much padding
        "====",       // padding only
        "Zg==Zg==",   // padding inside the text
        "Zm=v",       // padding inside a group
        "Zm9v\n",     // whitespace after
        " Zm9v",      // whitespace before
        "Zm9v YQ==",  // whitespace inside
        "Zm9-",       // URL-safe alphabet
        "Zm9_",       // URL-safe alphabet
        "Zm9\0"s,     // a zero byte
        "提示一二",   // not ASCII at all
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(engine::Base64Decode(text));
    }
}

TEST(Base64, EveryByteValueAndLongInputRoundTrip) {
    // Long enough to cross the encoder's and decoder's internal chunks at odd offsets.
    Bytes bytes(200'003);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>((i * 131) ^ (i >> 8));
    const std::string text = engine::Base64Encode(bytes);
    EXPECT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
    EXPECT_EQ(text.find_first_of("\n\r "), std::string::npos);
    const auto back = engine::Base64Decode(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, bytes);
}

// The language files are UTF-8 text, AES encrypted, then Base64.
TEST(Base64, EncryptedChineseTextSurvivesTheWholeChain) {
    const Bytes key = FromText("tbTestKey-16byte");
    const std::string text = "没找到Block Start · 繁體中文 · 日本語 · 한국어";
    const auto cipher = engine::AesEcbEncrypt(key, FromText(text));
    ASSERT_TRUE(cipher);
    const std::string encoded = engine::Base64Encode(*cipher);
    const auto decoded = engine::Base64Decode(encoded);
    ASSERT_TRUE(decoded);
    const auto plain = engine::AesEcbDecrypt(key, *decoded);
    ASSERT_TRUE(plain);
    EXPECT_EQ(std::string(plain->begin(), plain->end()), text);
}

}  // namespace
