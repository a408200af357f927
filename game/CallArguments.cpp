/*
 * Splits and parses the text arguments of calls made by name.
 */
#include "game/CallArguments.h"

#include <charconv>

namespace game {

namespace {

template <class T>
bool ParseWhole(const std::string& text, T& out) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // Both tests are needed: "abc" sets the error, while "12x" parses 12 and stops at the x, short
    // of the end.
    if (error != std::errc() || ptr != end) return false;
    out = value;
    return true;
}

}  // namespace

std::vector<std::string> SplitAtDashes(const std::string& text) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t dash = text.find('-', start);
        pieces.push_back(text.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
        if (dash == std::string::npos) return pieces;
        // After a trailing dash start equals the size, still valid for find and substr, so "a-"
        // gives "a" and "".
        start = dash + 1;
    }
}

bool ParseDecimal(const std::string& text, int& out) {
    return ParseWhole(text, out);
}

bool ParseDecimal(const std::string& text, float& out) {
    return ParseWhole(text, out);
}

}  // namespace game
