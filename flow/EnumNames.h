// Reading enumerations written by name in scene data ("WaitUntilFinished", "==") or by number.
// Include only in source files.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldCodec.h"

namespace flow {

// A name's position in `names` is the enumerator's value: with names "A" and "B", both "B" and 1
// give 1. The list must therefore follow the enumeration from 0 without gaps. `out` is not
// assigned when the input is unknown.
template <class E>
void ReadEnumByName(E& out, const nlohmann::json& value, engine::LoadContext& context,
                    std::span<const std::string_view> names, const char* what) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text) {
                out = static_cast<E>(i);
                return;
            }
        }
        // Lists the accepted names, quoted and separated by commas, for the error text.
        std::string known;
        for (std::string_view name : names)
            known += (known.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        context.Error("unknown " + std::string(what) + " \"" + text + "\" (" + known + ")");
    } else if (value.is_number_integer() && value.get<int>() >= 0 &&
               value.get<std::size_t>() < names.size()) {
        out = static_cast<E>(value.get<int>());
    } else {
        // Whole numbers out of range, such as -1, also end here.
        engine::detail::WrongType(context, what, value);
    }
}

}  // namespace flow
