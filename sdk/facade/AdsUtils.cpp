/*
 * A request passes two checks, permission and then readiness, before its handler is stored and the
 * video is shown. The end event comes back to onRewardedVideoOverADS, which serves that one
 * request and stops listening.
 */
#include "sdk/facade/AdsUtils.h"

#include "foundation/event/QBEventManager.h"
#include "sdk/ads/EXADSManager.h"
#include "sdk/ads/EXHelpUtils.h"
#include "sdk/facade/QBDialogManager.h"

namespace game {

void AdsUtils::Init() {
    if (m_IsInit) return;
    m_IsInit = true;
    // Only Simplified Chinese has its own texts; every other language reads English.
    if (EXHelpUtils::SystemLanguage() == "zh-cn") {
        m_NoPermission = "没有权限，无法获得广告!";
        m_NoReady = "视频广告未填充!";
        m_CloseBtn = "关闭";
    } else {
        m_NoPermission = "No Permission!";
        m_NoReady = "No RewardedVideo!";
        m_CloseBtn = "close";
    }
}

void AdsUtils::ShowRewardedVideo(const Quenby::QBEventHandler& handler) {
    Init();
    // Checked first, so a unit that fails both tests reports the missing permission. On either
    // refusal the new handler is neither stored nor called.
    if (!EXADSManager::AdsIsPermission(EXADSManager::RewardedvideoAdsID)) {
        QBDialogManager::SP()->ShowDialogClose("", m_NoPermission, m_CloseBtn, nullptr);
        return;
    }
    if (!EXADSManager::AdsIsReady(EXADSManager::RewardedvideoAdsID)) {
        QBDialogManager::SP()->ShowDialogClose("", m_NoReady, m_CloseBtn, nullptr);
        return;
    }
    m_Handler = handler;
    if (Quenby::QBEventManager* events = Quenby::QBEventManager::SP())
        events->AddEvent(EXADSManager::RewardedVideoOver_ADS, {this, &AdsUtils::onRewardedVideoOverADS},
                         this);
    EXADSManager::ShowRewardedVideo();
}

void AdsUtils::onRewardedVideoOverADS(const std::string& tag, const Quenby::QBArgs& args) {
    // Removed before the handler runs; otherwise a listener added by a new request inside the
    // handler would be removed with it.
    if (Quenby::QBEventManager* events = Quenby::QBEventManager::SP())
        events->RemoveEvent(EXADSManager::RewardedVideoOver_ADS, this);
    if (!m_Handler) return;
    // Forgotten before the call: the handler may ask for the next video.
    Quenby::QBEventHandler handler = m_Handler;
    m_Handler = {};
    // The handler gets exactly one argument: the first of the event, or a default QBObject when
    // there was none.
    handler(tag, Quenby::QBArgs{args.empty() ? Quenby::QBObject{} : args[0]});
}

}  // namespace game
