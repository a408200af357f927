// The one advert adapter: builds the four units and serves the facade from the ads manager.
#pragma once

#include <memory>
#include <vector>

#include "sdk/ads/IADSAdapter.h"

namespace game {

class QBAdsUnit;

class QBAdsToEXAdsAdpater : public IADSAdapter {
  public:
    // Builds the units and starts the ads manager with them; a second call is ignored.
    // With `isZhAds` on a Simplified Chinese device the four facade ids get "-zh".
    void Init(const std::string& adsConfig, float scaleFactor, bool isZhAds = false);

    void ShowBanner(const std::string& adsID) override;
    void ShowBanner(const std::string& adsID, engine::Vector2 pos, const engine::Camera* camera) override;
    void HideBanner(const std::string& adsID) override;
    void ForceUpdatePosition(const std::string& adsID, int x, int y) override;
    // Units reload by themselves.
    void PreLoadInterstitial() override {}
    void PreLoadRewardedVideo() override {}
    // 5 (Error) before Init.
    int ShowInterstitial() override;
    int ShowRewardedVideo() override;
    bool AdsIsPermission(const std::string& adsID) override;
    bool AdsIsReady(const std::string& adsID) override;

  private:
    static std::vector<std::unique_ptr<QBAdsUnit>> createQBAdsUnit(bool isZhAds);
    static std::unique_ptr<QBAdsUnit> createBanner();
    static std::unique_ptr<QBAdsUnit> createRect();
    static std::unique_ptr<QBAdsUnit> createInterstitial();
    static std::unique_ptr<QBAdsUnit> createRewardedvideo();

    bool m_Init = false;
};

}  // namespace game
