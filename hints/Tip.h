// One hint of a level and the two hint catalogues. Text hints are a sentence of the language
// table under "t" + Id; answer hints are a picture of "Sprites/Tip" or its continuations (TipImg)
// with a caption under the Id itself. A hint stays locked until the player watches a video for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

enum class TipType : std::int32_t { TextTip = 0, AnswerTip = 1 };

struct Tip {
    int Id = 0;
    // The Id of the level it belongs to.
    int Level = 0;
    // Answer hints: the picture's name in "Sprites/Tip", "Sprites/Tip2", ...; unused by text hints.
    std::string TipImg;
    bool UnLock = false;

    std::string ToString() const;
};

// A hint catalogue: a JSON array of {"Id", "Level", "TipImg", "UnLock"}, keys matched by name.
// Missing keys keep their defaults; a value of the wrong kind fails the read with the place named
// in `error`, and `out` is left as it was.
bool ParseTips(const std::string& text, std::vector<Tip>& out, std::string& error);
// Compact JSON of the whole list, keys in field order.
std::string WriteTips(const std::vector<Tip>& tips);

}  // namespace game
