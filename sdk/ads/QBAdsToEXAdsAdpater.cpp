/*
 * Serves the advert facade from QBAdsManager: Init builds four units and hands them to the
 * manager, and later calls are passed there by unit id. Until Init has run, banner calls do
 * nothing, queries answer false and the interstitial and rewarded shows return Error. The ids live
 * in EXADSManager as shared variables that Init may change, so callers should read them from there
 * each time.
 */
#include "sdk/ads/QBAdsToEXAdsAdpater.h"

#include "sdk/ads/EXADSManager.h"
#include "sdk/ads/EXHelpUtils.h"
#include "sdk/ads/QBAdsManager.h"
#include "sdk/ads/QBBannerUnit.h"
#include "sdk/ads/QBInterstitialUnit.h"
#include "sdk/ads/QBRewardedvideoUnit.h"

namespace game {

void QBAdsToEXAdsAdpater::Init(const std::string& adsConfig, float scaleFactor, bool isZhAds) {
    // A second call must stop here, or the suffix could be added again, giving "banner-zh-zh".
    if (m_Init) return;
    QBAdsManager::SP().Init(createQBAdsUnit(isZhAds), adsConfig, scaleFactor);
    m_Init = true;
}

std::vector<std::unique_ptr<QBAdsUnit>> QBAdsToEXAdsAdpater::createQBAdsUnit(bool isZhAds) {
    // The ids change before the units are built from them, so unit and caller agree: "banner"
    // becomes "banner-zh", and a copy of the old id taken earlier finds no unit. Both the flag and
    // a simplified Chinese device are needed.
    if (isZhAds && EXHelpUtils::SystemLanguage() == "zh-cn") {
        for (std::string* id : {&EXADSManager::BannerAdsID, &EXADSManager::RectAdsID,
                                &EXADSManager::InterstitialAdsID, &EXADSManager::RewardedvideoAdsID})
            *id += "-zh";
    }
    std::vector<std::unique_ptr<QBAdsUnit>> units;
    units.reserve(4);
    units.push_back(createBanner());
    units.push_back(createRect());
    units.push_back(createInterstitial());
    units.push_back(createRewardedvideo());
    return units;
}

std::unique_ptr<QBAdsUnit> QBAdsToEXAdsAdpater::createBanner() {
    return std::make_unique<QBBannerUnit>(EXADSManager::BannerAdsID);
}

std::unique_ptr<QBAdsUnit> QBAdsToEXAdsAdpater::createRect() {
    // The same unit class as the banner; only the id differs.
    return std::make_unique<QBBannerUnit>(EXADSManager::RectAdsID);
}

std::unique_ptr<QBAdsUnit> QBAdsToEXAdsAdpater::createInterstitial() {
    // No pacing: Init of the unit is not called.
    auto unit = std::make_unique<QBInterstitialUnit>(EXADSManager::InterstitialAdsID);
    unit->SetReLoadTime(QBAdsUnit::kDefaultReLoadTime);
    return unit;
}

std::unique_ptr<QBAdsUnit> QBAdsToEXAdsAdpater::createRewardedvideo() {
    auto unit = std::make_unique<QBRewardedvideoUnit>(EXADSManager::RewardedvideoAdsID);
    unit->SetReLoadTime(QBAdsUnit::kDefaultReLoadTime);
    return unit;
}

void QBAdsToEXAdsAdpater::ShowBanner(const std::string& adsID) {
    // The result code is dropped, so the caller does not learn whether the banner could be shown.
    if (m_Init) QBAdsManager::SP().ShowAds(adsID);
}

void QBAdsToEXAdsAdpater::ShowBanner(const std::string& adsID, engine::Vector2 pos,
                                     const engine::Camera* camera) {
    if (m_Init) QBAdsManager::SP().ShowAds(adsID, pos, camera);
}

void QBAdsToEXAdsAdpater::HideBanner(const std::string& adsID) {
    if (m_Init) QBAdsManager::SP().HideAds(adsID);
}

void QBAdsToEXAdsAdpater::ForceUpdatePosition(const std::string& adsID, int x, int y) {
    if (m_Init) QBAdsManager::SP().ForceUpdatePosition(adsID, x, y);
}

int QBAdsToEXAdsAdpater::ShowInterstitial() {
    // Error (5) keeps a missing Init apart from None (0), which the facade returns when it has no
    // adapter.
    if (!m_Init) return static_cast<int>(QBAdsCode::Error);
    return static_cast<int>(QBAdsManager::SP().ShowAds(EXADSManager::InterstitialAdsID));
}

int QBAdsToEXAdsAdpater::ShowRewardedVideo() {
    if (!m_Init) return static_cast<int>(QBAdsCode::Error);
    return static_cast<int>(QBAdsManager::SP().ShowAds(EXADSManager::RewardedvideoAdsID));
}

bool QBAdsToEXAdsAdpater::AdsIsPermission(const std::string& adsID) {
    return m_Init && QBAdsManager::SP().AdsIsPermission(adsID);
}

bool QBAdsToEXAdsAdpater::AdsIsReady(const std::string& adsID) {
    return m_Init && QBAdsManager::SP().AdsIsReady(adsID);
}

}  // namespace game
