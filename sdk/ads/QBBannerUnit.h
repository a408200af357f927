// A banner or rectangle slot: stays hidden while an interstitial covers the screen.
#pragma once

#include "foundation/QBObject.h"
#include "sdk/ads/QBAdsUnit.h"

namespace game {

class QBBannerUnit : public QBAdsUnit {
  public:
    // Listens for interstitials opening and closing.
    explicit QBBannerUnit(std::string id);

    QBAdsCode ShowAds() override;

    void onInterstitialOpened(const std::string& tag, const Quenby::QBArgs& args);
    void onInterstitialClosed(const std::string& tag, const Quenby::QBArgs& args);

  private:
    bool m_InterstitialIsShow = false;
};

}  // namespace game
