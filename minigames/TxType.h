// The symbol a slot-machine picture shows. Level data stores symbols by number.
#pragma once

#include <cstdint>

#include "engine/reflect/FieldCodecFwd.h"

namespace game {

enum class TxType : std::int32_t { Null = 0, One = 1, Two = 2, Three = 3, All = 4 };

// The symbol a picture comes to rest on after one spin: one place back in the cycle, One → Three,
// Three → Two, Two → One (All also steps to Three, Null to −1).
TxType PreviousTxType(TxType type);

}  // namespace game

namespace engine {
TB_ENUM_COUNT(game::TxType, 5);
}  // namespace engine
