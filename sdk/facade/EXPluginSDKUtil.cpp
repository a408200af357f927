/*
 * Chooses the platform system, hands it to QBPluginSDKMgr and then feeds it decrypted
 * configuration assets one by one. Init does this for vendor services and analytics, while
 * delayInitADS is a separate routine for the adverts. They share the static key that Init stores,
 * so Init must run before the routine decrypts anything.
 */
#include "sdk/facade/EXPluginSDKUtil.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/cipher/QBEncrypt.h"
#include "minigames/ScreenMgr.h"
#include "sdk/ads/EXADSManager.h"
#include "sdk/ads/QBAdsManager.h"
#include "sdk/ads/QBAdsToEXAdsAdpater.h"
#include "sdk/analytics/EXAnalysis.h"
#include "sdk/analytics/EXAnalysisAdpater.h"
#include "sdk/plugin/QBPluginSDKMgr.h"
#include "sdk/plugin/QBSystem.h"

#if defined(TRICKBOX_PHONE)
#include "sdk/android/QBPluginSDKAndroid.h"
#else
#include "sdk/desktop/DesktopGameClock.h"
#include "sdk/desktop/QBPluginSDKDesktop.h"
#endif

namespace game {
namespace {

constexpr const char* kOtherSDKCfg = "QBOtherSDKCfg";
constexpr const char* kAnalyticsCfg = "QBAnalyticsCfg";
constexpr const char* kAdsCfg = "QBADSCfg";

EXPluginSDKUtil::SystemFactory& Factory() {
    static EXPluginSDKUtil::SystemFactory factory;
    return factory;
}

std::unique_ptr<QBPluginSDK::QBSystem> PlatformSystem() {
    // The factory is called, not used up, so each Init gets a new system from it.
    if (Factory()) return Factory()();
#if defined(TRICKBOX_PHONE)
    return std::make_unique<QBPluginSDK::Android::QBPluginSDKAndroid>();
#else
    // Adverts load and count down on game time, so headless runs step them exactly.
    return std::make_unique<QBPluginSDK::Desktop::QBPluginSDKDesktop>(
        QBPluginSDK::Desktop::DesktopGameClock::Clock());
#endif
}

}  // namespace

void EXPluginSDKUtil::UseSystem(SystemFactory factory) {
    Factory() = std::move(factory);
}

bool EXPluginSDKUtil::Init(const std::string& key) {
    // Kept beyond this call because delayInitADS decrypts with it later.
    m_Key.assign(key.begin(), key.end());
    // The system goes in first, as the configurations below are passed on through QBPluginSDKMgr.
    QBPluginSDK::QBPluginSDKMgr::Init(PlatformSystem());
    engine::Log::Info("plug-in SDK started on the channel \"" + QBPluginSDK::QBPluginSDKMgr::ChannelName() +
                      "\"");
    // The && stops at the first false: a vendor asset that does not decrypt keeps analytics from
    // starting, while an absent one returns true and lets it go on.
    return _initOtherSDKCfg() && _initAnalytics();
}

EXPluginSDKUtil::Asset EXPluginSDKUtil::_decrypt(const char* name, std::string& text) {
    const engine::BytesAsset* asset = engine::Resources::Load<engine::BytesAsset>(name);
    if (!asset) return Asset::Absent;
    std::optional<std::string> plain = Quenby::QBEncrypt::DecryptToString(asset->bytes, m_Key);
    if (!plain) {
        engine::Log::Error(std::string(name) + ": does not decrypt with the configuration key");
        return Asset::Undecryptable;
    }
    // Written only on success; on the other two results the caller's text is untouched.
    text = std::move(*plain);
    return Asset::Decrypted;
}

bool EXPluginSDKUtil::_initOtherSDKCfg() {
    std::string text;
    const Asset asset = _decrypt(kOtherSDKCfg, text);
    // Absent counts as success with nothing started, Undecryptable as failure.
    if (asset != Asset::Decrypted) return asset == Asset::Absent;
    QBPluginSDK::QBPluginSDKMgr::InitOtherSDK(text);
    engine::Log::Info(std::string(kOtherSDKCfg) + ": vendor services started");
    return true;
}

bool EXPluginSDKUtil::_initAnalytics() {
    std::string text;
    const Asset asset = _decrypt(kAnalyticsCfg, text);
    if (asset != Asset::Decrypted) return asset == Asset::Absent;
    QBPluginSDK::QBPluginSDKMgr::InitAnalysis(text);
    EXAnalysis::Init(std::make_unique<EXAnalysisAdpater>());
    engine::Log::Info(std::string(kAnalyticsCfg) + ": analytics started");
    return true;
}

engine::Routine EXPluginSDKUtil::delayInitADS() {
    co_await engine::WaitForSeconds{0.1f};
    std::string text;
    // Absent and undecryptable both end the routine here; just the second has left an error in the
    // log.
    if (_decrypt(kAdsCfg, text) != Asset::Decrypted) co_return;
    // Without a screen manager the interface counts as unscaled.
    float uiScale = ScreenMgr::Instance ? ScreenMgr::Instance->UIScale() : 1.0f;
    // The scale divides: a screen manager that has not measured yet counts as unscaled.
    if (!std::isfinite(uiScale) || uiScale <= 0.0f) uiScale = 1.0f;
    // Units of an earlier start (the main scene loaded anew) belong to a network that is gone.
    QBAdsManager::ResetSP();
    auto adapter = std::make_unique<QBAdsToEXAdsAdpater>();
    // The adapter gets the inverse of the interface scale: a UIScale of 2 is passed as 0.5, a
    // scale of 0 was set to 1 above and gives 1.
    adapter->Init(text, 1.0f / uiScale, false);
    EXADSManager::Init(std::move(adapter));
    engine::Log::Info(std::string(kAdsCfg) + ": adverts started");
}

}  // namespace game
