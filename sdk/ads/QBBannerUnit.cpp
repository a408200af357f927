/*
 * Tracks two separate facts, whether the game wants the banner and whether an interstitial is
 * open, and displays the advert only when the first holds without the second. ShowAds and the
 * inherited HideAds set the first; the interstitial events drive the second.
 */
#include "sdk/ads/QBBannerUnit.h"

#include "engine/core/Log.h"
#include "foundation/event/QBEventManager.h"
#include "sdk/ads/QBAdsEvents.h"
#include "sdk/plugin/QBADSPlugin.h"

namespace game {

QBBannerUnit::QBBannerUnit(std::string id) : QBAdsUnit(std::move(id), false) {
    auto* events = Quenby::QBEventManager::SP();
    if (!events) {
        engine::Log::Error("QBBannerUnit " + m_AdsID +
                           ": no event manager, the banner will not hide for interstitials");
        return;
    }
    events->AddEvent(kInterstitialOpened, {this, &QBBannerUnit::onInterstitialOpened}, this);
    events->AddEvent(kInterstitialClosed, {this, &QBBannerUnit::onInterstitialClosed}, this);
}

QBAdsCode QBBannerUnit::ShowAds() {
    m_IsShow = true;
    // While an interstitial is open the request is only remembered, and onInterstitialClosed
    // carries it out.
    if (!m_InterstitialIsShow && m_QBADSPlugin) m_QBADSPlugin->ShowAds(m_AdsID);
    return QBAdsCode::None;
}

void QBBannerUnit::onInterstitialOpened(const std::string&, const Quenby::QBArgs&) {
    m_InterstitialIsShow = true;
    // The game still wants the banner: it comes back when the interstitial closes.
    if (m_IsShow && m_QBADSPlugin) m_QBADSPlugin->HideAds(m_AdsID);
}

void QBBannerUnit::onInterstitialClosed(const std::string&, const Quenby::QBArgs&) {
    m_InterstitialIsShow = false;
    // A HideAds call made during the interstitial has cleared m_IsShow, so that banner stays
    // hidden.
    if (m_IsShow && m_QBADSPlugin) m_QBADSPlugin->ShowAds(m_AdsID);
}

}  // namespace game
