/*
 * Translates between panel types and their names through one table indexed by the enum's numeric
 * value: naming is a bounds-checked index, parsing a linear search.
 */
#include "ui/UIPanelType.h"

#include <array>

namespace game {

namespace {

// Order must follow the enumerators: TiShi_Mall_Panel is 3, so its name sits at index 3.
constexpr std::array<std::string_view, kUIPanelTypeCount> kNames = {
    "Level_Panel",      "ItemInventoryTab_Panel",
    "CaiDan_Panel",     "TiShi_Mall_Panel",
    "AD_Panel",         "Top_Panel",
    "Home_Panel",       "JieSuan_Panel",
    "GetItem_Panel",    "XinShouJiaoCheng_Panel",
    "Achievement_Panel"};

}  // namespace

std::string_view UIPanelTypeName(UIPanelType type) {
    const auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= kUIPanelTypeCount) return {};
    return kNames[static_cast<std::size_t>(index)];
}

std::optional<UIPanelType> ParseUIPanelType(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<UIPanelType>(i);
    return std::nullopt;
}

}  // namespace game
