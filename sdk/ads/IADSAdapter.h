// An advert back end behind the static ads facade EXADSManager.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace game {

// EXADSManager owns one implementation at a time and forwards its static calls here, so callers of
// the facade don't depend on a particular back end.
class IADSAdapter {
  public:
    // Virtual because the facade deletes the adapter through a pointer to this base.
    virtual ~IADSAdapter() = default;
    virtual void ShowBanner(const std::string& adsID) = 0;
    virtual void ShowBanner(const std::string& adsID, engine::Vector2 pos, const engine::Camera* camera) = 0;
    virtual void HideBanner(const std::string& adsID) = 0;
    virtual void ForceUpdatePosition(const std::string& adsID, int x, int y) = 0;
    virtual void PreLoadInterstitial() = 0;
    virtual void PreLoadRewardedVideo() = 0;
    // QBAdsCode values.
    virtual int ShowInterstitial() = 0;
    virtual int ShowRewardedVideo() = 0;
    virtual bool AdsIsPermission(const std::string& adsID) = 0;
    virtual bool AdsIsReady(const std::string& adsID) = 0;
};

}  // namespace game
