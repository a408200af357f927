// One advert slot: its id, the ads plug-in it talks to, and reloading after a failed load.
#pragma once

#include <memory>
#include <string>

#include "sdk/ads/QBAdsCode.h"

namespace QBPluginSDK {
class QBADSPlugin;
}

namespace game {

class QBAdsUnit {
  public:
    static constexpr float kDefaultReLoadTime = 45.0f;
    static constexpr int kReloadTimerPriority = 1000;

    QBAdsUnit(std::string id, bool isRewardedvideo);
    // Takes the unit off the scheduler and the event manager.
    virtual ~QBAdsUnit();
    QBAdsUnit(const QBAdsUnit&) = delete;
    QBAdsUnit& operator=(const QBAdsUnit&) = delete;

    bool IsRewardedVideoAds() const { return m_IsRewardedVideoAds; }
    const std::string& AdsID() const { return m_AdsID; }
    bool IsFailed() const { return m_IsFailed; }
    float ReLoadTime() const { return m_ReLoadTime; }

    // Takes the current ads plug-in and tells it about this unit.
    void Create();
    void Load();
    void SetReLoadTime(float time) { m_ReLoadTime = time; }
    // The reload timer's step.
    void _timerLoadAds(float dlt);

    virtual QBAdsCode ShowAds();
    virtual void HideAds();
    virtual bool IsShow();
    virtual bool AdsIsReady();
    virtual void ForceUpdatePosition(int x, int y);
    virtual void Destory();
    virtual bool IsPermission();
    virtual void onAdLoaded();
    virtual void onAdFailedToLoad();
    virtual void onAdOpened() {}
    virtual void onAdClosed() {}
    virtual void onAdLeftApplication() {}
    virtual void onAdStarted() {}
    virtual void onAdRewarded(const std::string& type) { (void)type; }
    virtual void onAdCompleted() {}
    virtual void onAdClicked() {}

  protected:
    std::string m_AdsID;
    bool m_IsRewardedVideoAds = false;
    // Null until Create, and when the native SDK has no ads plug-in: then calls do nothing.
    std::shared_ptr<QBPluginSDK::QBADSPlugin> m_QBADSPlugin;
    float m_ReLoadTime = kDefaultReLoadTime;
    bool m_IsFailed = false;
    bool m_IsShow = false;
};

}  // namespace game
