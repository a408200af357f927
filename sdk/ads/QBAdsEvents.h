// Names of the advert layer's events on the framework's event manager.
#pragma once

namespace game {

inline constexpr const char* kRemoveADS = "RemoveADS";
inline constexpr const char* kRewardedVideoOverADS = "RewardedVideoOverADS";
inline constexpr const char* kInterstitialOpened = "InterstitialOpened";
inline constexpr const char* kInterstitialClosed = "InterstitialClosed";

}  // namespace game
