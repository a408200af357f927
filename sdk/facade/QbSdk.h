// The game's entry point to the advert SDK: banner, rectangle and interstitial adverts, and
// rewarded videos. Its switches come from the scene data; with IsInitAd off every advert call
// does nothing.
#pragma once

#include "engine/core/Routine.h"
#include "ui/SceneSingleton.h"

namespace game {

class QbSdk : public SceneSingleton<QbSdk> {
    TB_COMPONENT(QbSdk)
  public:
    // Master switch for adverts.
    bool IsInitAd = false;
    // Rewards are granted at once, without an advert.
    bool OpenTestMode_RewardeAd = false;

    void ShowBannerAd();
    void HideBannerAd();
    void ShowCubeAd();
    void HideCubeAd();
    void ShowIntertertalAd();
    // Units reload by themselves.
    void LoadInterteristalAd() {}
    void LoadCubeAd() {}
    void LoadRewardVideoAd() {}

    // Rewarded videos for a text hint, an answer hint or opening the hint shop; they need the
    // hint manager's unlocking and wait for it.
    void OnWatchAd_ByGetTextTipBtn();
    void OnWatchAd_ByGetAnswerTipBtn();
    void OnWatchAd_ByOpenTishiPanel();

  private:
    engine::Routine ShowBannerAtEndOfFrame();
};

}  // namespace game
