// The common start of every table's Init: refuse a missing text or a loaded table, then read the
// text as a JSON array of rows. The row type maps JSON properties onto its fields by name through
// its from_json, written by QB_TAB_ROW (TabRowFields.h), which refuses numbers that do not fit.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/TabLog.h"
#include "foundation/config/TabRowFields.h"

namespace Quenby::tab {

// The rows in file order, or empty (logged) when the table may not or cannot be loaded.
template <class TItem>
std::optional<std::vector<TItem>> ReadRows(std::string_view table, const std::optional<std::string>& text,
                                           bool alreadyLoaded) {
    if (!text) {
        LogInitError(table, "text is null");
        return std::nullopt;
    }
    if (alreadyLoaded) {
        LogInitError(table, "already inited");
        return std::nullopt;
    }
    try {
        const nlohmann::json rows = nlohmann::json::parse(*text);
        if (!rows.is_array()) {
            LogInitError(table, "text is not a JSON array of rows");
            return std::nullopt;
        }
        std::vector<TItem> items;
        items.reserve(rows.size());
        for (std::size_t line = 0; line < rows.size(); ++line) {
            try {
                items.push_back(rows[line].get<TItem>());
            } catch (const BadRow& bad) {
                LogInitError(table, "row " + std::to_string(line + 1) + ": " + bad.what);
                return std::nullopt;
            } catch (const nlohmann::json::exception& e) {
                LogInitError(table, "row " + std::to_string(line + 1) + ": " + e.what());
                return std::nullopt;
            }
        }
        return items;
    } catch (const nlohmann::json::exception& e) {
        LogInitError(table, std::string("text is not JSON: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace Quenby::tab
