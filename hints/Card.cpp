/*
 * Converts cards to and from the JSON text of their catalogue, and to a one-line description.
 * ParseCards and WriteCards use the same four keys, so a key renamed in one has to be renamed in
 * the other.
 */
#include "hints/Card.h"

#include "game/CatalogueFields.h"

namespace game {

std::string Card::ToString() const {
    return std::string("Id: ")
        .append(std::to_string(Id))
        .append(", Name: ")
        .append(Name)
        .append(", SpritePath: ")
        .append(SpritePath)
        .append(", UnLock:")
        .append(UnLock ? "True" : "False");
}

bool ParseCards(const std::string& text, std::vector<Card>& out, std::string& error) {
    return ParseCatalogue(text, out, error,
                          [](const nlohmann::json& entry, std::size_t i, Card& card, std::string& why) {
                              // The chain stops at the first key that fails, so `why` is not
                              // touched by the later ones.
                              return ReadCatalogueKey(entry, "Id", card.Id, i, why) &&
                                     ReadCatalogueKey(entry, "Name", card.Name, i, why) &&
                                     ReadCatalogueKey(entry, "SpritePath", card.SpritePath, i, why) &&
                                     ReadCatalogueKey(entry, "UnLock", card.UnLock, i, why);
                          });
}

std::string WriteCards(const std::vector<Card>& cards) {
    // Starting from an explicit array makes an empty vector give "[]" and not "null".
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Card& card : cards)
        list.push_back(
            {{"Id", card.Id}, {"Name", card.Name}, {"SpritePath", card.SpritePath}, {"UnLock", card.UnLock}});
    return list.dump();
}

}  // namespace game
