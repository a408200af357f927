// The panels of the game. Each scene object that carries a panel is named exactly like its member.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class UIPanelType : std::int32_t {
    Level_Panel = 0,
    ItemInventoryTab_Panel = 1,
    CaiDan_Panel = 2,
    TiShi_Mall_Panel = 3,
    AD_Panel = 4,
    Top_Panel = 5,
    Home_Panel = 6,
    JieSuan_Panel = 7,
    GetItem_Panel = 8,
    XinShouJiaoCheng_Panel = 9,
    Achievement_Panel = 10,
};

inline constexpr int kUIPanelTypeCount = 11;

// The member name ("Level_Panel"); empty for a value that is no member.
std::string_view UIPanelTypeName(UIPanelType type);
// The member of that exact (case-sensitive) name, or nothing.
std::optional<UIPanelType> ParseUIPanelType(std::string_view name);

}  // namespace game
