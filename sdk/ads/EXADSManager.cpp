/*
 * Passes each advert call on to the one adapter held in m_ADSAdapter, with a null test as the only
 * check of its own. Init has to install an adapter before the calls have any effect.
 */
#include "sdk/ads/EXADSManager.h"

#include "sdk/ads/IADSAdapter.h"

namespace game {

void EXADSManager::Init(std::unique_ptr<IADSAdapter> adapter) {
    // Takes ownership and destroys the previous adapter, so a pointer got earlier from Adapter()
    // must not be used afterwards.
    m_ADSAdapter = std::move(adapter);
}

void EXADSManager::ShowBanner(const std::string& adsID) {
    if (m_ADSAdapter) m_ADSAdapter->ShowBanner(adsID);
}

void EXADSManager::ShowBanner(const std::string& adsID, engine::Vector2 pos, const engine::Camera* camera) {
    if (m_ADSAdapter) m_ADSAdapter->ShowBanner(adsID, pos, camera);
}

void EXADSManager::HideBanner(const std::string& adsID) {
    if (m_ADSAdapter) m_ADSAdapter->HideBanner(adsID);
}

void EXADSManager::ForceUpdatePosition(const std::string& adsID, int x, int y) {
    if (m_ADSAdapter) m_ADSAdapter->ForceUpdatePosition(adsID, x, y);
}

bool EXADSManager::AdsIsPermission(const std::string& adsID) {
    return m_ADSAdapter && m_ADSAdapter->AdsIsPermission(adsID);
}

bool EXADSManager::AdsIsReady(const std::string& adsID) {
    return m_ADSAdapter && m_ADSAdapter->AdsIsReady(adsID);
}

void EXADSManager::PreLoadInterstitial() {
    if (m_ADSAdapter) m_ADSAdapter->PreLoadInterstitial();
}

void EXADSManager::PreLoadRewardedVideo() {
    if (m_ADSAdapter) m_ADSAdapter->PreLoadRewardedVideo();
}

int EXADSManager::ShowInterstitial() {
    // An adapter may return 0 (None) as well, so the caller cannot tell that from having no
    // adapter.
    return m_ADSAdapter ? m_ADSAdapter->ShowInterstitial() : 0;
}

int EXADSManager::ShowRewardedVideo() {
    return m_ADSAdapter ? m_ADSAdapter->ShowRewardedVideo() : 0;
}

}  // namespace game
