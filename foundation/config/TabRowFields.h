// How a table row's fields are read from its JSON object, strictly: QB_TAB_ROW(Row, KEYS,
// fields...) beside the row type maps each JSON property onto the public field of the same
// name; the first KEYS fields are the row's keys and must be present, the others keep their
// defaults when absent. A present value must be of its field's kind: an integer that fits (not
// 1.9, true or 4294967297 for an int), a finite number for a float, a string for a string. A row
// that breaks this is refused with the field's name (tab::BadRow, caught by the table's Init).
//     struct ChannelInfoVo : Quenby::ITabItemWith1Key<int> { int ID = 0; ... };
//     QB_TAB_ROW(ChannelInfoVo, 1, ID, Type, Info, Others)
#pragma once

#include <limits>
#include <map>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/io/JsonRead.h"

namespace Quenby::tab {

// A row that does not fit its type; `what` names the field.
struct BadRow {
    std::string what;
};

template <class T>
void ReadField(const nlohmann::json& row, const char* name, T& out, bool required) {
    using engine::json_read::Describe;
    const nlohmann::json* value = engine::json_read::Member(row, name);
    if (!value) {
        if (required) throw BadRow{std::string("the key \"") + name + "\" is missing"};
        return;
    }
    const auto refuse = [&](const std::string& expected) {
        throw BadRow{std::string("\"") + name + "\": expected " + expected + ", found " + Describe(*value)};
    };
    if constexpr (std::is_same_v<T, bool>) {
        if (!value->is_boolean()) refuse("true or false");
        out = value->get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        const auto number = engine::json_read::Integer<T>(*value);
        if (!number)
            refuse("an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                   std::to_string(std::numeric_limits<T>::max()));
        out = *number;
    } else if constexpr (std::is_floating_point_v<T>) {
        const auto number = engine::json_read::Finite<T>(*value);
        if (!number) refuse("a finite number");
        out = *number;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value->is_string()) refuse("a string");
        out = value->get<std::string>();
    } else if constexpr (std::is_same_v<T, std::map<std::string, std::string>>) {
        if (!value->is_object()) refuse("an object of strings");
        T texts;
        for (const auto& [key, text] : value->items()) {
            if (!text.is_string()) refuse("an object of strings");
            texts.emplace(key, text.template get<std::string>());
        }
        out = std::move(texts);
    } else {
        static_assert(sizeof(T) == 0, "no strict reading for this field type yet");
    }
}

}  // namespace Quenby::tab

#define QB_TAB_READ_FIELD(field) \
    ::Quenby::tab::ReadField(qbTabRowJson, #field, qbTabRow.field, qbTabField++ < qbTabKeys);

// Beside a row type, in its namespace: the row's from_json over the listed fields, keys first.
#define QB_TAB_ROW(Type, keys, ...)                                                  \
    inline void from_json(const nlohmann::json& qbTabRowJson, Type& qbTabRow) {      \
        if (!qbTabRowJson.is_object()) throw ::Quenby::tab::BadRow{"not an object"}; \
        constexpr int qbTabKeys = (keys);                                            \
        int qbTabField = 0;                                                          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(QB_TAB_READ_FIELD, __VA_ARGS__))    \
    }
