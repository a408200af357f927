// Reading catalogue texts and one key of a catalogue entry (levels, hints, cards) into a record field: a
// missing key keeps the field's default; a value of another JSON kind, or an integer that does not fit 32
// bits, fails the read with the entry and key named in `error`.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// A wider number would be cut down to some other value.
inline bool IsInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (!value.is_number_integer()) return false;
    const std::int64_t number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() &&
           number <= std::numeric_limits<std::int32_t>::max();
}

template <class T>
bool ReadCatalogueKey(const nlohmann::json& entry, const char* key, T& out, std::size_t index,
                      std::string& error) {
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    bool fits = false;
    if constexpr (std::is_same_v<T, bool>)
        fits = it->is_boolean();
    else if constexpr (std::is_same_v<T, int>)
        fits = IsInt32(*it);
    else
        fits = it->is_string();
    if (!fits) {
        // The value itself may be nested arbitrarily deep: only its kind goes into the message.
        error = "entry " + std::to_string(index) + ": \"" + key + "\" has the wrong kind of value (" +
                it->type_name() + ")";
        return false;
    }
    out = it->get<T>();
    return true;
}

// A catalogue text: a JSON array of objects, each read by `readEntry(entry, index, record, error)`.
// On any fault `out` is left as it was and `error` says where.
template <class T, class ReadEntry>
bool ParseCatalogue(const std::string& text, std::vector<T>& out, std::string& error, ReadEntry readEntry) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!document.is_array()) {
        error = "not a JSON array";
        return false;
    }
    std::vector<T> records;
    records.reserve(document.size());
    for (std::size_t i = 0; i < document.size(); ++i) {
        const nlohmann::json& entry = document[i];
        if (!entry.is_object()) {
            error = "entry " + std::to_string(i) + " is not an object";
            return false;
        }
        T record;
        if (!readEntry(entry, i, record, error)) return false;
        records.push_back(std::move(record));
    }
    out = std::move(records);
    return true;
}

}  // namespace game
