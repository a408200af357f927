// Checked reads of JSON values for the readers of data files. None of these throws, none recurses
// into a value more than a few levels, and every number is checked against the type it becomes:
// an integer must fit without cutting, a float must be finite in its type (1e39 is no float).
// Header only, so that the tools outside the layers may use it too. Include only in source files
// (it brings in nlohmann/json).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::json_read {

// The document, or empty with the parser's reason in `error`. A number beyond the range of a
// double ("1e999") is a parse error here like any other.
inline std::optional<nlohmann::json> Parse(std::string_view text, std::string& error) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

// The member `key` of an object; null when `value` is not an object or has no such member.
template <class Json>
const Json* Member(const Json& value, std::string_view key) {
    if (!value.is_object()) return nullptr;
    const auto it = value.find(key);
    return it == value.end() ? nullptr : &*it;
}

// The string, or null when `value` is not a string.
template <class Json>
const std::string* String(const Json& value) {
    return value.is_string() ? value.template get_ptr<const std::string*>() : nullptr;
}

// The member `key` when it is a string, else `fallback` (for names in error messages).
template <class Json>
std::string StringOr(const Json& value, std::string_view key, std::string_view fallback) {
    const Json* member = Member(value, key);
    const std::string* text = member ? String(*member) : nullptr;
    return text ? *text : std::string(fallback);
}

// A JSON integer that T holds exactly; empty for any other value (1.9, true, 4294967297 as an
// int).
template <class T, class Json>
std::optional<T> Integer(const Json& value) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    if (value.is_number_unsigned()) {
        const auto number = value.template get<std::uint64_t>();
        if (std::in_range<T>(number)) return static_cast<T>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.template get<std::int64_t>();
        if (std::in_range<T>(number)) return static_cast<T>(number);
    }
    return std::nullopt;
}

// A JSON number that is finite as a T; empty for any other value.
template <class T, class Json>
std::optional<T> Finite(const Json& value) {
    static_assert(std::is_floating_point_v<T>);
    if (!value.is_number()) return std::nullopt;
    const double number = value.template get<double>();
    if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(number);
}

// Whether `value` holds arrays or objects more than `levels` deep, found without recursion.
template <class Json>
bool NestedDeeperThan(const Json& value, std::size_t levels) {
    std::vector<std::pair<typename Json::const_iterator, typename Json::const_iterator>> open;
    if (value.is_array() || value.is_object()) open.emplace_back(value.cbegin(), value.cend());
    while (!open.empty()) {
        if (open.size() > levels) return true;
        auto& [next, end] = open.back();
        if (next == end) {
            open.pop_back();
            continue;
        }
        const Json& child = *next++;
        if (child.is_array() || child.is_object()) open.emplace_back(child.cbegin(), child.cend());
    }
    return false;
}

namespace detail {

template <class Json>
void AppendShort(const Json& value, std::string& out, std::size_t limit, int depth) {
    if (out.size() > limit) return;
    if (value.is_array() || value.is_object()) {
        const bool array = value.is_array();
        if (value.empty() || depth == 0) {
            out += value.empty() ? (array ? "[]" : "{}") : (array ? "[...]" : "{...}");
            return;
        }
        out += array ? '[' : '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end() && out.size() <= limit; ++it) {
            if (!first) out += ',';
            first = false;
            if (!array) out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ':';
            AppendShort(*it, out, limit, depth - 1);
        }
        out += array ? ']' : '}';
    } else if (value.is_string()) {
        const std::string& text = *value.template get_ptr<const std::string*>();
        out += Json(text.substr(0, limit + 1)).dump(-1, ' ', false, Json::error_handler_t::replace);
    } else {
        out += value.dump();
    }
}

}  // namespace detail

// A short text of a value for error messages: small values as their compact JSON, longer or
// deeper ones cut with "...". Safe for values nested any depth (a whole dump() of one nested a
// hundred thousand deep overflows the stack).
template <class Json>
std::string Describe(const Json& value, std::size_t limit = 80, int depth = 3) {
    std::string out;
    detail::AppendShort(value, out, limit, depth);
    if (out.size() > limit) {
        std::size_t cut = limit;
        // Never cut inside a UTF-8 sequence.
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
        out += "...";
    }
    return out;
}

}  // namespace engine::json_read
