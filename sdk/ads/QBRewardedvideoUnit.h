// The rewarded-video slot: announces the end of a video through "RewardedVideoOverADS".
#pragma once

#include "sdk/ads/QBAdsUnit.h"

namespace game {

class QBRewardedvideoUnit : public QBAdsUnit {
  public:
    explicit QBRewardedvideoUnit(std::string id);

    // Raises "RewardedVideoOverADS" with the one argument `isOK`.
    void _rewardedVideoOver(bool isOK);

    QBAdsCode ShowAds() override;
    void onAdClosed() override;
    void onAdStarted() override;
    // Only the exact type "complete" counts as watched to the end.
    void onAdRewarded(const std::string& type) override;
};

}  // namespace game
