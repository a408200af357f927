// The interstitial slot, with optional pacing: at most one advert per interval, shown on
// request or automatically when the interval is up.
#pragma once

#include "sdk/ads/QBAdsUnit.h"

namespace game {

class QBInterstitialUnit : public QBAdsUnit {
  public:
    static constexpr int kPacingPriority = 500;

    // Without Init there is no pacing: every request shows an advert if one is loaded.
    explicit QBInterstitialUnit(std::string id);

    // `time` > 0 starts pacing with that interval in seconds.
    void Init(bool autoShow, float time = -1.0f);
    // The pacing clock's per-frame step.
    void _interstitialTime(float dlt);
    QBAdsCode _showInterstitial();

    QBAdsCode ShowAds() override;
    void onAdClosed() override;
    void onAdOpened() override;

  private:
    bool m_TimeFullAuto = false;
    float m_FullTime = -1.0f;
    bool m_Timing = false;
    float m_CurTime = 0.0f;
    bool m_TimeFull = false;
};

}  // namespace game
