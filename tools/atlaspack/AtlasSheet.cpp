#include "tools/atlaspack/AtlasSheet.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace atlaspack {

namespace {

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
    for (std::size_t i = 0; i < sheet.sprites.size(); ++i)
        out += (i == 0 ? "\n    " : ",\n    ") + SpriteLine(sheet.sprites[i]);
    out += sheet.sprites.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

std::optional<AtlasSheet> ReadSheet(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot open the sheet";
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = file.string() + ": not a JSON object";
        return std::nullopt;
    }
    AtlasSheet sheet;
    try {
        sheet.image = root.at("image").get<std::string>();
        sheet.pixelsPerUnit = root.at("pixelsPerUnit").get<int>();
        const nlohmann::json& sprites = root.at("sprites");
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            const nlohmann::json& s = sprites.at(i);
            try {
                AtlasSprite sprite{s.at("name").get<std::string>(),
                                   s.at("x").get<int>(),
                                   s.at("y").get<int>(),
                                   s.at("w").get<int>(),
                                   s.at("h").get<int>(),
                                   0.5,
                                   0.5};
                const nlohmann::json& pivot = s.at("pivot");
                if (!pivot.is_array() || pivot.size() != 2) throw std::runtime_error("pivot must be [x, y]");
                sprite.pivotX = pivot[0].get<double>();
                sprite.pivotY = pivot[1].get<double>();
                sheet.sprites.push_back(std::move(sprite));
            } catch (const std::exception& e) {
                error = file.string() + ": sprite " + std::to_string(i) + ": " + e.what();
                return std::nullopt;
            }
        }
    } catch (const std::exception& e) {
        error = file.string() + ": " + e.what();
        return std::nullopt;
    }
    return sheet;
}

}  // namespace atlaspack
