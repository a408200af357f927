#include "game/Level.h"

#include <cstdint>
#include <limits>

namespace game {

namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// A wider number would be cut down to some other value.
bool IsInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!value.is_number_integer()) return false;
    const std::int64_t number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() &&
           number <= std::numeric_limits<std::int32_t>::max();
}

template <class T>
bool ReadKey(const nlohmann::json& entry, const char* key, T& out, std::size_t index, std::string& error) {
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    bool fits = false;
    if constexpr (std::is_same_v<T, bool>)
        fits = it->is_boolean();
    else if constexpr (std::is_same_v<T, int>)
        fits = IsInt32(*it);
    else
        fits = it->is_string();
    if (!fits) {
        // The kind, never the value: dumping a deeply nested value would overflow the stack.
        error = "entry " + std::to_string(index) + ": \"" + key + "\" has the wrong kind of value (" +
                it->type_name() + ")";
        return false;
    }
    out = it->get<T>();
    return true;
}

}  // namespace

std::string Level::ToString() const {
    return "Id: " + std::to_string(Id) + ", Name: " + Name + ",KeySprites: " + KeySprites +
           ",UsedUnLockNewLv: " + BoolText(UsedUnLockNewLv) + ",Pass:" + BoolText(Pass) +
           ",SizeType: " + std::to_string(SizeType) + ",InitScreen: " + std::to_string(InitScreen) +
           ",NeedTime:" + BoolText(NeedTime) + ", UnLock:" + BoolText(UnLock);
}

bool ParseLevels(const std::string& text, std::vector<Level>& out, std::string& error) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!document.is_array()) {
        error = "not a JSON array";
        return false;
    }
    std::vector<Level> levels;
    levels.reserve(document.size());
    for (std::size_t i = 0; i < document.size(); ++i) {
        const nlohmann::json& entry = document[i];
        if (!entry.is_object()) {
            error = "entry " + std::to_string(i) + " is not an object";
            return false;
        }
        Level level;
        if (!ReadKey(entry, "Id", level.Id, i, error) || !ReadKey(entry, "Name", level.Name, i, error) ||
            !ReadKey(entry, "KeySprites", level.KeySprites, i, error) ||
            !ReadKey(entry, "UsedUnLockNewLv", level.UsedUnLockNewLv, i, error) ||
            !ReadKey(entry, "Pass", level.Pass, i, error) ||
            !ReadKey(entry, "SizeType", level.SizeType, i, error) ||
            !ReadKey(entry, "InitScreen", level.InitScreen, i, error) ||
            !ReadKey(entry, "NeedTime", level.NeedTime, i, error) ||
            !ReadKey(entry, "UnLock", level.UnLock, i, error))
            return false;
        levels.push_back(std::move(level));
    }
    out = std::move(levels);
    return true;
}

std::string WriteLevels(const std::vector<Level>& levels) {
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
