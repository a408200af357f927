/*
 * Turns the catalogue text into shared, read-only records. ReadItemCatalogue parses the whole text
 * first, then hands the array's elements one at a time to ReadEntry, which fills a local record
 * and returns a fault phrase; an empty phrase means the record is kept. The phrase is worded to
 * follow "entry [i]" in the log, so a new check should return text of that form.
 */
#include "items/ItemCatalogue.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace game {

namespace {

using nlohmann::json;

bool IsInt32(const json& value) {
    // Non-negative numbers are parsed as unsigned and compared in 64 bits, because a huge one read
    // as signed would wrap: 2147483647 passes, 2147483648 does not. A value such as 5.0 is a float
    // and fails the integer test below.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (!value.is_number_integer()) return false;
    const std::int64_t number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() &&
           number <= std::numeric_limits<std::int32_t>::max();
}

// Text keys take any plain value as its text; a nested array or object is no picture name.
bool ReadText(const json& value, std::string& out) {
    if (value.is_string()) {
        out = value.get<std::string>();
        return true;
    }
    if (value.is_null()) {
        out.clear();
        return true;
    }
    if (value.is_structured()) return false;
    // Numbers and booleans are written out as JSON, so 12 becomes "12" and true becomes "true".
    out = value.dump();
    return true;
}

// Why the entry cannot be read, or empty when it became `out`.
std::string ReadEntry(const json& entry, ItemBase& out) {
    if (!entry.is_object()) return "is not an object";
    // Checked up front because the const operator[] used below must not be given a key that is
    // absent.
    for (const char* key : {"ID", "Name", "Sprite", "ItemType", "Description", "NeedShow"})
        if (!entry.contains(key)) return std::string("has no \"") + key + "\"";
    const json& id = entry["ID"];
    if (!IsInt32(id)) return "\"ID\" is not a whole number of 32 bits";
    out.ID = id.get<int>();
    if (!ReadText(entry["Name"], out.Name)) return "\"Name\" is not text";
    if (!ReadText(entry["Sprite"], out.Sprite)) return "\"Sprite\" is not text";
    if (!ReadText(entry["Description"], out.Description)) return "\"Description\" is not text";
    const json& kind = entry["ItemType"];
    if (!kind.is_string()) return "\"ItemType\" is not text";
    const std::optional<ItemType> parsed = ParseItemType(kind.get<std::string>());
    if (!parsed) return "\"ItemType\" names no item kind";
    out.ItemType = *parsed;
    const json& needShow = entry["NeedShow"];
    if (!needShow.is_boolean()) return "\"NeedShow\" is not true or false";
    out.NeedShow = needShow.get<bool>();
    return {};
}

}  // namespace

bool ReadItemCatalogue(std::string_view text, const std::string& file, std::vector<ItemRef>& out) {
    json document;
    try {
        document = json::parse(text, nullptr, false);
    } catch (const json::exception&) {
        // A number beyond the range of double is no parse error to the library.
        document = json(json::value_t::discarded);
    }
    if (document.is_discarded()) {
        engine::Log::Error("item catalogue " + file + ": not valid JSON");
        return false;
    }
    if (!document.is_array()) {
        engine::Log::Error("item catalogue " + file + ": not a JSON array");
        return false;
    }
    out.reserve(out.size() + document.size());
    for (std::size_t i = 0; i < document.size(); ++i) {
        ItemBase item;
        const std::string fault = ReadEntry(document[i], item);
        // With a fault in entry [2] of five, entries 0 and 1 are already in `out` and stay there,
        // while the half-filled local record is dropped.
        if (!fault.empty()) {
            engine::Log::Error("item catalogue " + file + ": entry [" + std::to_string(i) + "] " + fault +
                               "; the entries after it are not read");
            return false;
        }
        out.push_back(std::make_shared<const ItemBase>(std::move(item)));
    }
    return true;
}

}  // namespace game
