#include "sdk/facade/QbSdk.h"

#include "engine/reflect/Register.h"
#include "sdk/ads/EXADSManager.h"
#include "sdk/ads/IADSAdapter.h"

namespace game {

TB_REGISTER(QbSdk, engine::Component) {
    r.Field("IsInitAd", &QbSdk::IsInitAd);
    r.Field("OpenTestMode_RewardeAd", &QbSdk::OpenTestMode_RewardeAd);
}

engine::Routine QbSdk::ShowBannerAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    EXADSManager::ShowBanner(EXADSManager::BannerAdsID);
}

void QbSdk::ShowBannerAd() {
    if (IsInitAd) StartCoroutine(ShowBannerAtEndOfFrame());
}

void QbSdk::HideBannerAd() {
    if (IsInitAd) EXADSManager::HideBanner(EXADSManager::BannerAdsID);
}

// The rectangle is drawn at the advert panel's anchor, which comes with the advert panel.
void QbSdk::ShowCubeAd() {}

void QbSdk::HideCubeAd() {
    if (IsInitAd) EXADSManager::HideBanner(EXADSManager::RectAdsID);
}

void QbSdk::ShowIntertertalAd() {
    if (IsInitAd) EXADSManager::ShowInterstitial();
}

void QbSdk::OnWatchAd_ByGetTextTipBtn() {}
void QbSdk::OnWatchAd_ByGetAnswerTipBtn() {}
void QbSdk::OnWatchAd_ByOpenTishiPanel() {}

}  // namespace game
