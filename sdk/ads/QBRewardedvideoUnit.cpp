/*
 * Plays rewarded videos on request, turns the plug-in's reward callback into one event with a
 * success flag, and asks for the next load once a video closes.
 */
#include "sdk/ads/QBRewardedvideoUnit.h"

#include "foundation/event/QBEventManager.h"
#include "sdk/ads/QBAdsEvents.h"
#include "sdk/plugin/QBADSPlugin.h"
#include "sdk/plugin/QBPluginSDKMgr.h"

namespace game {

QBRewardedvideoUnit::QBRewardedvideoUnit(std::string id) : QBAdsUnit(std::move(id), true) {}

void QBRewardedvideoUnit::_rewardedVideoOver(bool isOK) {
    if (auto* events = Quenby::QBEventManager::SP()) events->ExecuteEvent(kRewardedVideoOverADS, {isOK});
}

QBAdsCode QBRewardedvideoUnit::ShowAds() {
    // Permission is checked before readiness, so a missing plug-in or a refused slot gives
    // NoPermission even if nothing is loaded either.
    if (!m_QBADSPlugin || !m_QBADSPlugin->IsPermission(m_AdsID)) return QBAdsCode::NoPermission;
    if (!m_QBADSPlugin->AdsIsReady(m_AdsID)) return QBAdsCode::NoReady;
    m_QBADSPlugin->ShowAds(m_AdsID);
    return QBAdsCode::OK;
}

void QBRewardedvideoUnit::onAdClosed() {
    QBPluginSDK::QBPluginSDKMgr::SetAppPauseOnBackground(false);
    Load();
}

void QBRewardedvideoUnit::onAdStarted() {
    QBPluginSDK::QBPluginSDKMgr::SetAppPauseOnBackground(true);
}

void QBRewardedvideoUnit::onAdRewarded(const std::string& type) {
    // Any other type still raises the event, with false.
    _rewardedVideoOver(type == "complete");
}

}  // namespace game
