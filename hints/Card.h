// One achievement card and the card catalogue. Level content unlocks a card by Id; the views'
// pictures are scene content, so Name and SpritePath are only carried in the file.
#pragma once

#include <string>
#include <vector>

namespace game {

struct Card {
    int Id = 0;
    std::string Name;
    std::string SpritePath;
    bool UnLock = false;

    std::string ToString() const;
};

// The card catalogue: a JSON array of {"Id", "Name", "SpritePath", "UnLock"}, keys matched by
// name. Missing keys keep their defaults; a value of the wrong kind fails the read with the place
// named in `error`, and `out` is left as it was.
bool ParseCards(const std::string& text, std::vector<Card>& out, std::string& error);
// Compact JSON of the whole list, keys in field order.
std::string WriteCards(const std::vector<Card>& cards);

}  // namespace game
