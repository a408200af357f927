// Why a rewarded video is being watched.
#pragma once

namespace game {

enum class RewardType : int {
    // Unlock the current level's text hint.
    TextTip = 0,
    // Unlock the current level's answer hint.
    AnwserTip = 1,
    // Open the hint shop and unlock the level's next locked hint.
    OpenTishiPanel = 2,
};

}  // namespace game
