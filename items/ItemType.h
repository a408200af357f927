// The kind of an item. Targets and the item-use commands match items by kind; collecting and
// stacking go by id. Level data stores kinds by number, and the numbers are not in the order
// of the names (13 follows 12 but names level 10): never renumber.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/reflect/FieldCodecFwd.h"

namespace game {

enum class ItemType : std::int32_t {
    d_sdt = 0,
    wm_d1_gt = 1,
    wm_d3_lyb = 2,
    wm_d4_ngt = 3,
    wm_d5_xy = 4,
    wm_d7_qq = 5,
    wm_d7_tes = 6,
    wm_d8_s = 7,
    wm_d8_wy = 8,
    wm_d9_lt = 9,
    wm_d11_jcd = 10,
    wm_d12_bfhz = 11,
    wm_d12_hys = 12,
    wm_d10_px = 13,
    wm_d13_cz = 14,
    wm_d13_wz = 15,
    wm_d14_bbt = 16,
    wm_d15_qw = 17,
    wm_d17_q = 18,
    wm_d18_lsd = 19,
    wm_d18_xlbgz = 20,
    wm_d18_yhf = 21,
    wm_d20_sz = 22,
    wm_d20_wwxr = 23,
    wm_d20_xh = 24,
    wm_d21_mb = 25,
    wm_d21_st = 26,
    wm_d21_wrj = 27,
    wm_d21_ykq = 28,
    wm_d22_xz = 29,
    wm_d22_yszs = 30,
    wm_d24_xj = 31,
    wm_d24_zt = 32,
    wm_d25_hwm = 33,
    wm_d25_plwm = 34,
    wm_d21_wrj_ykq = 35,
    wm_d24_xlgr = 36,
    wm_d26_lyb = 37,
    wm_d26_sz = 38,
    wm_d28_dj = 39,
    wm_d28_jd = 40,
    wm_d29_hdp = 41,
    wm_d28_mdg = 42,
    wm_d28_yxs = 43,
    wm_d23_cz = 44,
    wm_d23_sjj = 45,
    wm_d23_szj = 46,
    wm_d23_jp = 47,
    wm_d27_kh = 48,
    wm_d27_yf = 49,
    wm_d30_xy = 50,
};

inline constexpr int kItemTypeCount = 51;

// The member name ("wm_d10_px"); empty for a value that is no member.
std::string_view ItemTypeName(ItemType type);
// The member of exactly that (case-sensitive) name, or nothing.
std::optional<ItemType> ParseItemType(std::string_view name);

}  // namespace game

namespace engine {
// Scene data writes a kind by member name or by number.
TB_DECLARE_VALUE_CODEC(game::ItemType);
}  // namespace engine
