/*
 * Turns an atlas sheet into JSON text and reads it back from a file. Writing builds the layout by
 * hand and leaves the quoting of strings to the JSON library. Reading checks each member before it
 * is used and stops at the first problem, so a caller gets either a complete sheet or an error
 * message, never a half-filled one.
 */
#include "tools/atlaspack/AtlasSheet.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/io/JsonRead.h"

namespace atlaspack {

namespace {

// Name and pivots go through the JSON library: it escapes quotes and backslashes, and writes a
// double with enough digits to read back the same, where std::to_string would stop at six
// decimals.
std::string SpriteLine(const AtlasSprite& s) {
    using nlohmann::json;
    return "{\"name\": " + json(s.name).dump() + ", \"x\": " + std::to_string(s.x) +
           ", \"y\": " + std::to_string(s.y) + ", \"w\": " + std::to_string(s.w) +
           ", \"h\": " + std::to_string(s.h) + ", \"pivot\": [" + json(s.pivotX).dump() + ", " +
           json(s.pivotY).dump() + "]}";
}

}  // namespace

std::string WriteSheet(const AtlasSheet& sheet) {
    std::string out = "{\n  \"image\": " + nlohmann::json(sheet.image).dump() +
                      ",\n  \"pixelsPerUnit\": " + std::to_string(sheet.pixelsPerUnit) +
                      ",\n  \"sprites\": [";
    // The separator goes before each sprite, so no comma trails the last one, which JSON would
    // reject.
    for (std::size_t i = 0; i < sheet.sprites.size(); ++i)
        out += (i == 0 ? "\n    " : ",\n    ") + SpriteLine(sheet.sprites[i]);
    // An empty list closes on the same line, as [].
    out += sheet.sprites.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

std::optional<AtlasSheet> ReadSheet(const std::filesystem::path& file, std::string& error) {
    using engine::json_read::Member;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot open the sheet";
        return std::nullopt;
    }
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<nlohmann::json> parsed = engine::json_read::Parse(text, error);
    if (!parsed || !parsed->is_object()) {
        // The parser left its reason in `error`; the new text is put together from it before the
        // assignment replaces it.
        error = file.string() + ": not a JSON object" + (parsed ? "" : " (" + error + ")");
        return std::nullopt;
    }
    const nlohmann::json& root = *parsed;
    // Returns nullopt, so that a check can report and leave in one statement.
    const auto fail = [&](const std::string& what) {
        error = file.string() + ": " + what;
        return std::nullopt;
    };
    // A missing member and one that is not a whole number both come back empty, so callers need a
    // single check.
    const auto integer = [](const nlohmann::json& object, const char* key) {
        const nlohmann::json* value = Member(object, key);
        return value ? engine::json_read::Integer<int>(*value) : std::nullopt;
    };
    AtlasSheet sheet;
    const nlohmann::json* image = Member(root, "image");
    if (!image || !image->is_string()) return fail("\"image\" must name the picture");
    sheet.image = image->get<std::string>();
    const auto pixelsPerUnit = integer(root, "pixelsPerUnit");
    if (!pixelsPerUnit) return fail("\"pixelsPerUnit\" must be a whole number");
    sheet.pixelsPerUnit = *pixelsPerUnit;
    const nlohmann::json* sprites = Member(root, "sprites");
    if (!sprites || !sprites->is_array()) return fail("\"sprites\" must be a list");
    for (std::size_t i = 0; i < sprites->size(); ++i) {
        const nlohmann::json& s = (*sprites)[i];
        // Counts from 0, as the list does.
        const std::string place = "sprite " + std::to_string(i) + ": ";
        const nlohmann::json* name = Member(s, "name");
        const auto x = integer(s, "x"), y = integer(s, "y"), w = integer(s, "w"), h = integer(s, "h");
        if (!name || !name->is_string() || !x || !y || !w || !h)
            return fail(place + "needs a \"name\" and whole numbers \"x\", \"y\", \"w\", \"h\"");
        const nlohmann::json* pivot = Member(s, "pivot");
        // Unless it is a list of two, both numbers stay empty and the check below reports it.
        const bool pair = pivot && pivot->is_array() && pivot->size() == 2;
        const auto px = pair ? engine::json_read::Finite<double>((*pivot)[0]) : std::nullopt;
        const auto py = pair ? engine::json_read::Finite<double>((*pivot)[1]) : std::nullopt;
        if (!px || !py) return fail(place + "pivot must be [x, y]");
        // Filled by position: the order must match the fields of AtlasSprite, and swapped integers
        // would still compile.
        sheet.sprites.push_back({name->get<std::string>(), *x, *y, *w, *h, *px, *py});
    }
    return sheet;
}

}  // namespace atlaspack
