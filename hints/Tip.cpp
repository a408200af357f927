/*
 * Converts hints to and from JSON and to a readable line; for reading, ParseCatalogue calls back
 * here to fill each Tip key by key.
 */
#include "hints/Tip.h"

#include "game/CatalogueFields.h"

namespace game {

std::string Tip::ToString() const {
    return std::string("Id: ")
        .append(std::to_string(Id))
        .append(", Level: ")
        .append(std::to_string(Level))
        .append(", SpritePath: ")
        .append(TipImg)
        .append(", UnLock:")
        .append(UnLock ? "True" : "False");
}

bool ParseTips(const std::string& text, std::vector<Tip>& out, std::string& error) {
    return ParseCatalogue(text, out, error,
                          [](const nlohmann::json& entry, std::size_t i, Tip& tip, std::string& why) {
                              // The && chain stops at the first key that fails, so the reason left
                              // in why is that key's.
                              return ReadCatalogueKey(entry, "Id", tip.Id, i, why) &&
                                     ReadCatalogueKey(entry, "Level", tip.Level, i, why) &&
                                     ReadCatalogueKey(entry, "TipImg", tip.TipImg, i, why) &&
                                     ReadCatalogueKey(entry, "UnLock", tip.UnLock, i, why);
                          });
}

std::string WriteTips(const std::vector<Tip>& tips) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // Each inner pair starts with a string, so nlohmann builds an object from the list rather than
    // an array of arrays.
    for (const Tip& tip : tips)
        list.push_back(
            {{"Id", tip.Id}, {"Level", tip.Level}, {"TipImg", tip.TipImg}, {"UnLock", tip.UnLock}});
    return list.dump();
}

}  // namespace game
