#include "sdk/facade/QbSdk.h"

#include <map>
#include <memory>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/Register.h"
#include "foundation/event/QBEventManager.h"
#include "foundation/schedule/QBSchedule.h"
#include "sdk/ads/EXADSManager.h"
#include "sdk/ads/IADSAdapter.h"
#include "sdk/facade/ChannelManager.h"
#include "sdk/facade/EXPluginSDKUtil.h"
#include "sdk/plugin/QBPluginSDKMgr.h"

namespace game {

const std::string QbSdk::key = build::kConfigKey;

TB_REGISTER(QbSdk, engine::Component) {
    r.Field("IsInitAd", &QbSdk::IsInitAd);
    r.Field("OpenTestMode_RewardeAd", &QbSdk::OpenTestMode_RewardeAd);
}

void QbSdk::OnSingletonInit() {
    Quenby::QBEventManager::SetSP(std::make_unique<Quenby::QBEventManager>());
    Quenby::QBSchedule::SetSP(std::make_unique<Quenby::QBSchedule>());
    if (!EXPluginSDKUtil::Init(key)) {
        engine::Log::Error("QbSdk: the SDK configuration is damaged; adverts and the channel table stay off");
        return;
    }
    StartCoroutine(EXPluginSDKUtil::delayInitADS());
    ChannelManager::SP().Init(ChannelCfgPath(QBPluginSDK::QBPluginSDKMgr::ChannelName()));
}

std::string QbSdk::ChannelCfgPath(const std::string& channelName) {
    static const std::map<std::string, std::string> tables = {
        {"appstore", "Configs/ChannelAppStoreCfg"},
        {"googleplay", "Configs/ChannelGooglePlayCfg"},
        {"taptap", "Configs/ChannelTapTapCfg"},
        {"oppo", "Configs/ChannelOppoCfg"},
        // Meizu shares Oppo's table.
        {"meizu", "Configs/ChannelOppoCfg"},
        {"vivo", "Configs/ChannelVivoCfg"},
        {"m4399", "Configs/ChannelM4399Cfg"},
        {"m233", "Configs/ChannelM233Cfg"},
        {"review", "Configs/ChannelReviewNoAdsCfg"},
    };
    const auto it = tables.find(channelName);
    return it == tables.end() ? "Configs/ChannelDefualtCfg" : it->second;
}

void QbSdk::Update() {
    if (IsInitAd && engine::Input::GetKeyDown(engine::KeyCode::Escape))
        QBPluginSDK::QBPluginSDKMgr::ExiteGame();
}

// The only place the scheduler advances: advert reload timers run only while adverts are on.
void QbSdk::LateUpdate() {
    Quenby::QBSchedule* schedule = Quenby::QBSchedule::SP();
    if (IsInitAd && schedule) schedule->Update(engine::Time::DeltaTime());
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
