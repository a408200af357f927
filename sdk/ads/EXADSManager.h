// The game's advert facade: five slot ids and the operations the game needs, served by
// whichever adapter is installed. Without one it does nothing, answers false or 0.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "sdk/ads/IADSAdapter.h"

namespace engine {
class Camera;
}

namespace game {

class EXADSManager {
  public:
    static inline const std::string RewardedVideoOver_ADS = "RewardedVideoOverADS";
    // The ids under which the ads configuration defines its units. The adapter may give
    // all four a language suffix; later callers then use the suffixed ids.
    static inline std::string BannerAdsID = "banner";
    static inline std::string RectAdsID = "rect";
    static inline std::string InterstitialAdsID = "interstitial";
    static inline std::string RewardedvideoAdsID = "rewardedvideo";

    // Installs `adapter`, replacing any previous one (null: none).
    static void Init(std::unique_ptr<IADSAdapter> adapter);
    static IADSAdapter* Adapter() { return m_ADSAdapter.get(); }

    static void ShowBanner(const std::string& adsID);
    static void ShowBanner(const std::string& adsID, engine::Vector2 pos, const engine::Camera* camera);
    static void HideBanner(const std::string& adsID);
    static void ForceUpdatePosition(const std::string& adsID, int x, int y);
    static bool AdsIsPermission(const std::string& adsID);
    static bool AdsIsReady(const std::string& adsID);
    static void PreLoadInterstitial();
    static void PreLoadRewardedVideo();
    // QBAdsCode values; 0 (None) without an adapter.
    static int ShowInterstitial();
    static int ShowRewardedVideo();

  private:
    static inline std::unique_ptr<IADSAdapter> m_ADSAdapter;
};

}  // namespace game
