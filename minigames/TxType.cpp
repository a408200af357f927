/*
 * Steps a symbol's number down by one, with 0 becoming Three.
 */
#include "minigames/TxType.h"

namespace game {

TxType PreviousTxType(TxType type) {
    const std::int32_t stepped = static_cast<std::int32_t>(type) - 1;
    return stepped == 0 ? TxType::Three : static_cast<TxType>(stepped);
}

}  // namespace game
