/*
 * Converts the level catalogue between JSON text and Level entries, and prints one entry as a line
 * of text. WriteLevels writes the same nine keys that ParseLevels reads, so a new saved field has
 * to be added to both, or its value is lost on the next read.
 */
#include "game/Level.h"

#include "game/CatalogueFields.h"

namespace game {

namespace {

// std::to_string would print a bool as 1 or 0.
const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::string Level::ToString() const {
    return "Id: " + std::to_string(Id) + ", Name: " + Name + ",KeySprites: " + KeySprites +
           ",UsedUnLockNewLv: " + BoolText(UsedUnLockNewLv) + ",Pass:" + BoolText(Pass) +
           ",SizeType: " + std::to_string(SizeType) + ",InitScreen: " + std::to_string(InitScreen) +
           ",NeedTime:" + BoolText(NeedTime) + ", UnLock:" + BoolText(UnLock);
}

bool ParseLevels(const std::string& text, std::vector<Level>& out, std::string& error) {
    return ParseCatalogue(
        text, out, error, [](const nlohmann::json& entry, std::size_t i, Level& level, std::string& why) {
            // The chain stops at the first key that fails, so `why` describes that one and the
            // later fields keep their defaults.
            return ReadCatalogueKey(entry, "Id", level.Id, i, why) &&
                   ReadCatalogueKey(entry, "Name", level.Name, i, why) &&
                   ReadCatalogueKey(entry, "KeySprites", level.KeySprites, i, why) &&
                   ReadCatalogueKey(entry, "UsedUnLockNewLv", level.UsedUnLockNewLv, i, why) &&
                   ReadCatalogueKey(entry, "Pass", level.Pass, i, why) &&
                   ReadCatalogueKey(entry, "SizeType", level.SizeType, i, why) &&
                   ReadCatalogueKey(entry, "InitScreen", level.InitScreen, i, why) &&
                   ReadCatalogueKey(entry, "NeedTime", level.NeedTime, i, why) &&
                   ReadCatalogueKey(entry, "UnLock", level.UnLock, i, why);
        });
}

std::string WriteLevels(const std::vector<Level>& levels) {
    // Starting from array() makes an empty catalogue come out as [] instead of null; the ordered
    // type keeps the keys as inserted, where plain json would sort them.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Level& level : levels) {
        list.push_back({{"Id", level.Id},
                        {"Name", level.Name},
                        {"KeySprites", level.KeySprites},
                        {"UsedUnLockNewLv", level.UsedUnLockNewLv},
                        {"Pass", level.Pass},
                        {"SizeType", level.SizeType},
                        {"InitScreen", level.InitScreen},
                        {"NeedTime", level.NeedTime},
                        {"UnLock", level.UnLock}});
    }
    return list.dump();
}

}  // namespace game
