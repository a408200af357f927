// The game's entry point to the advert SDK: banner, rectangle and interstitial adverts, and
// rewarded videos. When it wakes it installs the framework's event manager and scheduler,
// starts the plug-in SDK and picks the store channel's table; every frame it advances the
// scheduler and sends the back key to the SDK. Its switches come from the scene data; with
// IsInitAd off every advert call, the back key and the scheduler do nothing.
#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "foundation/QBObject.h"
#include "sdk/facade/RewardType.h"
#include "ui/SceneSingleton.h"

namespace game {

class QbSdk : public SceneSingleton<QbSdk> {
    TB_COMPONENT(QbSdk)
  public:
    // Decrypts the SDK configuration assets; a build setting shared with whoever encrypts them.
    static const std::string key;

    // Why the pending rewarded video is watched.
    RewardType mcuRewardType = RewardType::TextTip;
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

    // Rewarded videos for a text hint, an answer hint or opening the hint shop.
    void OnWatchAd_ByGetTextTipBtn();
    void OnWatchAd_ByGetAnswerTipBtn();
    void OnWatchAd_ByOpenTishiPanel();
    // The end of the video: args[0] is true when it was watched to the end.
    void OnCallback(const std::string& tag, const Quenby::QBArgs& args);
    // Grants the reward for the current level.
    void RewardAdResultCallBack(RewardType ty);
    // The screen height in pixels.
    int GetDeviceHeight() const;

    // The store channel's table; "Configs/ChannelDefualtCfg" for a channel without one.
    static std::string ChannelCfgPath(const std::string& channelName);

    void LateUpdate() override;

  protected:
    void OnSingletonInit() override;

  private:
    engine::Routine ShowBannerAtEndOfFrame();
    engine::Routine ShowCubeAtEndOfFrame();
    void WatchAd(RewardType reason);
};

}  // namespace game
