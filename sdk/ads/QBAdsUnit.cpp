/*
 * Keeps one advert slot's id, plug-in and flags, and supplies the default behaviour that the
 * banner, interstitial and rewarded units override in part. Create has to come first, since it
 * fetches the plug-in that loading, hiding and the readiness checks go through. A failed load
 * starts a repeating timer whose step calls Load, and a later onAdLoaded stops it, so a slot
 * retries without help from the game.
 */
#include "sdk/ads/QBAdsUnit.h"

#include "foundation/event/QBEventManager.h"
#include "foundation/schedule/QBSchedule.h"
#include "sdk/plugin/QBADSPlugin.h"
#include "sdk/plugin/QBPluginSDKMgr.h"

namespace game {

QBAdsUnit::QBAdsUnit(std::string id, bool isRewardedvideo)
    : m_AdsID(std::move(id)), m_IsRewardedVideoAds(isRewardedvideo) {}

QBAdsUnit::~QBAdsUnit() {
    // A destroyed unit must not be called back by a timer or an event.
    if (auto* schedule = Quenby::QBSchedule::SP()) schedule->RemoveAllSchedule(this);
    if (auto* events = Quenby::QBEventManager::SP()) events->RemoveAllEvent(this);
}

void QBAdsUnit::Create() {
    m_QBADSPlugin = QBPluginSDK::QBPluginSDKMgr::QBADSPlugin();
    if (m_QBADSPlugin) m_QBADSPlugin->Create(m_AdsID);
}

void QBAdsUnit::Load() {
    if (m_QBADSPlugin) m_QBADSPlugin->LoadAds(m_AdsID);
}

void QBAdsUnit::_timerLoadAds(float) {
    Load();
}

QBAdsCode QBAdsUnit::ShowAds() {
    // Only the wish is recorded here and nothing reaches the plug-in, so a unit that displays
    // adverts has to override this.
    m_IsShow = true;
    return QBAdsCode::None;
}

void QBAdsUnit::HideAds() {
    m_IsShow = false;
    if (m_QBADSPlugin) m_QBADSPlugin->HideAds(m_AdsID);
}

bool QBAdsUnit::IsShow() {
    return m_IsShow;
}

bool QBAdsUnit::AdsIsReady() {
    return m_QBADSPlugin && m_QBADSPlugin->AdsIsReady(m_AdsID);
}

void QBAdsUnit::ForceUpdatePosition(int x, int y) {
    if (m_QBADSPlugin) m_QBADSPlugin->ForceUpdatePosition(m_AdsID, x, y);
}

void QBAdsUnit::Destory() {
    if (m_QBADSPlugin) m_QBADSPlugin->Destory(m_AdsID);
}

bool QBAdsUnit::IsPermission() {
    return m_QBADSPlugin && m_QBADSPlugin->IsPermission(m_AdsID);
}

void QBAdsUnit::onAdLoaded() {
    m_IsFailed = false;
    if (auto* schedule = Quenby::QBSchedule::SP())
        schedule->RemoveSchedule({this, &QBAdsUnit::_timerLoadAds}, this);
}

void QBAdsUnit::onAdFailedToLoad() {
    // Stays set through the retries until onAdLoaded clears it; the interstitial's automatic
    // pacing makes no attempt meanwhile.
    m_IsFailed = true;
    // Registering the same timer again restarts it: one reload timer per unit.
    if (auto* schedule = Quenby::QBSchedule::SP())
        schedule->AddScheduleTimer({this, &QBAdsUnit::_timerLoadAds}, this, m_ReLoadTime, 0.0f, -1,
                                   kReloadTimerPriority, false);
}

}  // namespace game
