/*
 * Translates item kinds to names and back through one table indexed by the enum's number, which
 * the scene-data codec reads as well.
 */
#include "items/ItemType.h"

#include <array>

#include "engine/reflect/FieldCodec.h"

namespace game {

namespace {

// Position must equal enum value: index 13 is "wm_d10_px", right after "wm_d12_hys" at 12. Append
// new names at the end and raise kItemTypeCount with them; a count larger than the list would
// leave empty names at the tail.
constexpr std::array<std::string_view, kItemTypeCount> kNames = {
    "d_sdt",          "wm_d1_gt",    "wm_d3_lyb",   "wm_d4_ngt",  "wm_d5_xy",    "wm_d7_qq",   "wm_d7_tes",
    "wm_d8_s",        "wm_d8_wy",    "wm_d9_lt",    "wm_d11_jcd", "wm_d12_bfhz", "wm_d12_hys", "wm_d10_px",
    "wm_d13_cz",      "wm_d13_wz",   "wm_d14_bbt",  "wm_d15_qw",  "wm_d17_q",    "wm_d18_lsd", "wm_d18_xlbgz",
    "wm_d18_yhf",     "wm_d20_sz",   "wm_d20_wwxr", "wm_d20_xh",  "wm_d21_mb",   "wm_d21_st",  "wm_d21_wrj",
    "wm_d21_ykq",     "wm_d22_xz",   "wm_d22_yszs", "wm_d24_xj",  "wm_d24_zt",   "wm_d25_hwm", "wm_d25_plwm",
    "wm_d21_wrj_ykq", "wm_d24_xlgr", "wm_d26_lyb",  "wm_d26_sz",  "wm_d28_dj",   "wm_d28_jd",  "wm_d29_hdp",
    "wm_d28_mdg",     "wm_d28_yxs",  "wm_d23_cz",   "wm_d23_sjj", "wm_d23_szj",  "wm_d23_jp",  "wm_d27_kh",
    "wm_d27_yf",      "wm_d30_xy"};

}  // namespace

std::string_view ItemTypeName(ItemType type) {
    const auto index = static_cast<std::int32_t>(type);
    // Level data can carry any number, so -1 or 51 must end here and not index past the table.
    if (index < 0 || index >= kItemTypeCount) return {};
    return kNames[static_cast<std::size_t>(index)];
}

std::optional<ItemType> ParseItemType(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<ItemType>(i);
    return std::nullopt;
}

}  // namespace game

namespace engine {

void FieldCodec<game::ItemType, void>::Read(game::ItemType& out, const nlohmann::json& value,
                                            LoadContext& context) {
    ReadEnumByName(out, value, context, game::kNames, "item kind");
}

}  // namespace engine
