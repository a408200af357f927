/*
 * Shows interstitials and, if Init got a positive interval, spaces them with a clock stepped by
 * the scheduler. On request, the clock stops when the interval is up and waits for a successful
 * ShowAds to start it again; in automatic mode the clock step shows the advert itself. Opening and
 * closing are announced as events, which the banner units use to hide and return.
 */
#include "sdk/ads/QBInterstitialUnit.h"

#include "foundation/event/QBEventManager.h"
#include "foundation/schedule/QBSchedule.h"
#include "sdk/ads/QBAdsEvents.h"
#include "sdk/plugin/QBADSPlugin.h"
#include "sdk/plugin/QBPluginSDKMgr.h"

namespace game {

QBInterstitialUnit::QBInterstitialUnit(std::string id) : QBAdsUnit(std::move(id), false) {}

void QBInterstitialUnit::Init(bool autoShow, float time) {
    m_FullTime = time;
    m_TimeFullAuto = autoShow;
    if (time > 0.0f) {
        m_Timing = true;
        if (auto* schedule = Quenby::QBSchedule::SP())
            schedule->AddScheduleEntry({this, &QBInterstitialUnit::_interstitialTime}, this, kPacingPriority,
                                       false);
    }
}

void QBInterstitialUnit::_interstitialTime(float dlt) {
    if (!m_Timing) return;
    m_CurTime += dlt;
    if (m_CurTime < m_FullTime) return;
    // With an interval of 30, the clock halts at 30 and m_TimeFull lets one request through,
    // however late it comes.
    if (!m_TimeFullAuto) {
        m_Timing = false;
        m_TimeFull = true;
        m_CurTime = 0.0f;
        return;
    }
    // Automatic: keep counting (and trying every frame) until an advert shows.
    if (m_IsFailed || _showInterstitial() != QBAdsCode::OK) return;
    m_CurTime = 0.0f;
}

QBAdsCode QBInterstitialUnit::_showInterstitial() {
    if (!m_QBADSPlugin || !m_QBADSPlugin->AdsIsReady(m_AdsID)) return QBAdsCode::NoReady;
    m_QBADSPlugin->ShowAds(m_AdsID);
    return QBAdsCode::OK;
}

QBAdsCode QBInterstitialUnit::ShowAds() {
    if (m_TimeFullAuto) return QBAdsCode::None;
    if (m_FullTime <= 0.0f) return _showInterstitial();
    if (!m_TimeFull) return QBAdsCode::None;
    const QBAdsCode result = _showInterstitial();
    // Only a real show uses up the turn: after NoReady m_TimeFull stays set, so the next request
    // tries again.
    if (result == QBAdsCode::OK) {
        m_Timing = true;
        m_TimeFull = false;
    }
    return result;
}

void QBInterstitialUnit::onAdOpened() {
    QBPluginSDK::QBPluginSDKMgr::SetAppPauseOnBackground(true);
    if (auto* events = Quenby::QBEventManager::SP()) events->ExecuteEvent(kInterstitialOpened, {});
}

void QBInterstitialUnit::onAdClosed() {
    QBPluginSDK::QBPluginSDKMgr::SetAppPauseOnBackground(false);
    if (auto* events = Quenby::QBEventManager::SP()) events->ExecuteEvent(kInterstitialClosed, {});
    Load();
}

}  // namespace game
