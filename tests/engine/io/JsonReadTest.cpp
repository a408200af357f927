/*
 * Pins down how JSON values are read when they do not fit: numbers outside their type, broken
 * documents, and values too long or too deep to print. The tests are tables of JSON text with
 * expected results, where an empty optional means the value is refused. Extremely deep arrays are
 * included because code that recurses once per level could exhaust the stack on them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/JsonRead.h"

namespace {

using nlohmann::json;
namespace json_read = engine::json_read;

// Deep(2) gives "[[]]": as many nested arrays as asked for, the innermost one empty.
std::string Deep(int levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

// Refusal replaces the silent wrapping of a plain cast: 256 would become 0 in a byte, and
// 4294967297 would become 1 in a 32-bit int. The JSON type matters as well as the value, so 1.0 is
// refused although it is whole, and true does not count as 1.
TEST(JsonRead, IntegersFitTheirTypeOrAreRefused) {
    struct Case {
        const char* text;
        std::optional<int> asInt;
        std::optional<std::uint8_t> asByte;
    };
    const Case cases[] = {
        {"7", 7, 7},
        {"-1", -1, std::nullopt},
        {"255", 255, 255},
        {"256", 256, std::nullopt},
        {"2147483647", 2147483647, std::nullopt},
        {"2147483648", std::nullopt, std::nullopt},
        {"-2147483649", std::nullopt, std::nullopt},
        {"4294967297", std::nullopt, std::nullopt},
        {"18446744073709551615", std::nullopt, std::nullopt},
        {"1.9", std::nullopt, std::nullopt},
        {"1.0", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
        {"\"3\"", std::nullopt, std::nullopt},
        {"-1e30", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const json value = json::parse(c.text);
        EXPECT_EQ(json_read::Integer<int>(value), c.asInt);
        EXPECT_EQ(json_read::Integer<std::uint8_t>(value), c.asByte);
    }
}

// Integers are accepted here, unlike fractions in the integer test. 1e39 lies beyond the largest
// float, about 3.4e38, but fits a double, so the same value can be refused for one type and
// returned for the other.
TEST(JsonRead, FloatsMustBeFiniteInTheirType) {
    struct Case {
        const char* text;
        std::optional<float> asFloat;
        std::optional<double> asDouble;
    };
    const Case cases[] = {
        {"0.5", 0.5f, 0.5},
        {"3", 3.0f, 3.0},
        {"18446744073709551615", 18446744073709551615.0f, 18446744073709551615.0},
        {"1e38", 1e38f, 1e38},
        {"1e39", std::nullopt, 1e39},
        {"-1e300", std::nullopt, -1e300},
        {"true", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const json value = json::parse(c.text);
        EXPECT_EQ(json_read::Finite<float>(value), c.asFloat);
        EXPECT_EQ(json_read::Finite<double>(value), c.asDouble);
    }
}

TEST(JsonRead, ParseReportsEveryFaultInsteadOfThrowing) {
    // "[1e999]" is correct JSON grammar, but the number overflows a double. The library reports
    // that with a different exception from the one for syntax errors, so handling syntax errors
    // alone would not be enough.
    for (const char* text : {"[1e999]", "{\"a\": ", "", "[1, 2,]"}) {
        SCOPED_TRACE(text);
        std::string error;
        std::optional<json> document;
        ASSERT_NO_THROW(document = json_read::Parse(text, error));
        EXPECT_FALSE(document);
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // A good document comes back as a filled optional, which compares directly with the parsed
    // value.
    EXPECT_EQ(json_read::Parse("{\"a\": [1]}", error), json::parse("{\"a\": [1]}"));
}

TEST(JsonRead, DescribeIsShortForLongOrDeepValues) {
    struct Case {
        std::string text;
        std::string described;
    };
    // Long text is cut after 80 bytes and gets three dots: the opening quote and 79 letters remain
    // from the 200. Deep nesting is cut by level instead, with four brackets kept on each side.
    const Case cases[] = {
        {"1e39", "1e+39"},
        {"\"门\"", "\"门\""},
        {R"({"a": [1, 2]})", R"({"a":[1,2]})"},
        {Deep(200000), "[[[[...]]]]"},
        {"\"" + std::string(200, 'x') + "\"", "\"" + std::string(79, 'x') + "..."},
        {"\"" + std::string(100, '\xe9') + "\"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        // The last argument turns exceptions off, so bad input yields a discarded value that the
        // next line can skip.
        const json value = json::parse(c.text, nullptr, false);
        if (value.is_discarded()) continue;  // invalid UTF-8 does not parse
        EXPECT_EQ(json_read::Describe(value), c.described);
    }
    // Cut text never ends inside a UTF-8 sequence.
    const std::string described =
        json_read::Describe(json(std::string(100, 'x') + std::string(60, 'a') + "门门门"));
    // 83 is the 80 bytes kept plus the three dots.
    EXPECT_LE(described.size(), 83u);
    // dump throws on invalid UTF-8, so getting a size at all is the real check.
    EXPECT_TRUE(json(described).dump().size() > 0) << "still valid UTF-8";
}

TEST(JsonRead, NestedDeeperThanCountsEveryOpenContainer) {
    struct Case {
        std::string text;
        std::size_t levels;
        bool deeper;
    };
    // Arrays and objects both count as a level, and empty ones count too. "[]" is one level, so it
    // is deeper than 0 but not deeper than 1; an array holding an object holding an array makes 3.
    const Case cases[] = {
        {"1", 0, false},
        {"[]", 0, true},
        {"[]", 1, false},
        {"[[]]", 1, true},
        {"[1, {\"a\": []}]", 3, false},
        {"[1, {\"a\": [[]]}]", 3, true},
        {Deep(256), 256, false},
        {Deep(257), 256, true},
        {Deep(200000), 256, true},
    };
    for (const Case& c : cases) {
        // Only the start of the text is traced, since the deepest case is 400000 characters long.
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(json_read::NestedDeeperThan(json::parse(c.text), c.levels), c.deeper);
    }
}

}  // namespace
