/*
 * Gates the advert calls behind IsInitAd and turns a watched rewarded video into an unlocked hint.
 * Waking installs the event manager and scheduler, then starts the SDK, then loads the table
 * chosen by the channel name. The three OnWatchAd entry points meet in WatchAd, which leaves the
 * reason in mcuRewardType; OnCallback reads it back and RewardAdResultCallBack grants it on the
 * level that is current at that moment. Banner and rectangle adverts are shown from coroutines
 * that first wait for the end of the frame.
 */
#include "sdk/facade/QbSdk.h"

#include <algorithm>
#include <map>
#include <memory>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "foundation/event/QBEventManager.h"
#include "foundation/schedule/QBSchedule.h"
#include "game/GameFacade.h"
#include "game/Level.h"
#include "hints/TipMgr.h"
#include "sdk/ads/EXADSManager.h"
#include "sdk/ads/IADSAdapter.h"
#include "sdk/facade/AdsUtils.h"
#include "sdk/facade/ChannelManager.h"
#include "sdk/facade/EXPluginSDKUtil.h"
#include "sdk/plugin/QBPluginSDKMgr.h"
#include "ui/AD_Panel.h"
#include "ui/UIManager.h"

namespace game {

const std::string QbSdk::key = build::kConfigKey;

// Only the two switches are registered; mcuRewardType is run-time state, written by WatchAd before
// each use.
TB_REGISTER(QbSdk, engine::Component) {
    r.Field("IsInitAd", &QbSdk::IsInitAd);
    r.Field("OpenTestMode_RewardeAd", &QbSdk::OpenTestMode_RewardeAd);
}

void QbSdk::OnSingletonInit() {
    // Both are installed before the configuration is read, so they exist even when Init fails and
    // the rest of the start-up is skipped.
    Quenby::QBEventManager::SetSP(std::make_unique<Quenby::QBEventManager>());
    Quenby::QBSchedule::SetSP(std::make_unique<Quenby::QBSchedule>());
    if (!EXPluginSDKUtil::Init(key)) {
        engine::Log::Error("QbSdk: the SDK configuration is damaged; adverts and the channel table stay off");
        return;
    }
    StartCoroutine(EXPluginSDKUtil::delayInitADS());
    // Asked for only after Init has succeeded: ChannelName is empty while no system is installed,
    // and an empty name would select the default table.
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
    // The match is exact and case-sensitive: "meizu" gives "Configs/ChannelOppoCfg", while "Oppo"
    // or an empty name falls through to the default table.
    const auto it = tables.find(channelName);
    return it == tables.end() ? "Configs/ChannelDefualtCfg" : it->second;
}

// The only place the scheduler advances: advert reload timers run only while adverts are on.
void QbSdk::LateUpdate() {
    if (!IsInitAd) return;
    if (Quenby::QBSchedule* schedule = Quenby::QBSchedule::SP()) schedule->Update(engine::Time::DeltaTime());
    // The native SDK decides how the game is left.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) QBPluginSDK::QBPluginSDKMgr::ExiteGame();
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

// At the end of the frame, so the panel's layout of this frame has placed the anchor.
engine::Routine QbSdk::ShowCubeAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    GameFacade* facade = GameFacade::Instance();
    // The cast gives null for a missing panel and for one of another type, so the single anchor
    // check below also covers a missing facade and an unset anchor.
    auto* panel = facade ? dynamic_cast<AD_Panel*>(facade->AdPanel()) : nullptr;
    engine::Transform* anchor = panel ? panel->RectAd_Tran.Get() : nullptr;
    if (!anchor) {
        engine::Log::Warning(
            "QbSdk: the advert panel has no rectangle anchor; the rectangle advert is not shown");
        co_return;
    }
    const engine::Vector3 position = anchor->Position();
    EXADSManager::ShowBanner(EXADSManager::RectAdsID, {position.x, position.y}, engine::Camera::Main());
}

void QbSdk::ShowCubeAd() {
    if (IsInitAd) StartCoroutine(ShowCubeAtEndOfFrame());
}

void QbSdk::HideCubeAd() {
    if (IsInitAd) EXADSManager::HideBanner(EXADSManager::RectAdsID);
}

void QbSdk::ShowIntertertalAd() {
    if (IsInitAd) EXADSManager::ShowInterstitial();
}

void QbSdk::OnWatchAd_ByGetTextTipBtn() {
    WatchAd(RewardType::TextTip);
}
void QbSdk::OnWatchAd_ByGetAnswerTipBtn() {
    WatchAd(RewardType::AnwserTip);
}
void QbSdk::OnWatchAd_ByOpenTishiPanel() {
    WatchAd(RewardType::OpenTishiPanel);
}

void QbSdk::WatchAd(RewardType reason) {
    // Tested before IsInitAd, so test mode grants rewards even with adverts switched off, and does
    // so within the click itself.
    if (OpenTestMode_RewardeAd) {
        mcuRewardType = reason;
        RewardAdResultCallBack(reason);
        return;
    }
    if (!IsInitAd) return;
    // Recorded before asking: the answer comes frames later and reads it.
    mcuRewardType = reason;
    AdsUtils::SP().ShowRewardedVideo({this, &QbSdk::OnCallback});
}

void QbSdk::OnCallback(const std::string&, const Quenby::QBArgs& args) {
    // get_if gives null when the first argument is not a bool, so an empty list, another type and
    // false all end without a reward.
    const bool* watched = args.empty() ? nullptr : std::get_if<bool>(&args[0]);
    if (watched && *watched) RewardAdResultCallBack(mcuRewardType);
}

void QbSdk::RewardAdResultCallBack(RewardType ty) {
    GameFacade* facade = GameFacade::Instance();
    const Level* level = facade ? facade->GetCurrLevel() : nullptr;
    TipMgr* tips = TipMgr::Instance.Get();
    if (!level || !tips) {
        engine::Log::Warning("QbSdk: a reward arrived with no level or no hint manager; nothing is granted");
        return;
    }
    const int levelId = level->Id;
    const auto ofLevel = [levelId](const Tip& tip) { return tip.Level == levelId; };
    switch (ty) {
        case RewardType::TextTip:
            tips->UpdateTextTipInfo(levelId);
            tips->OnClickTipBtn(false);
            return;
        case RewardType::AnwserTip:
            tips->UpdateAnwserTipInfo(levelId);
            tips->OnClickCheckAnwserTipBtn();
            return;
        // Picks the hint by what is still locked. With both locked, the first video unlocks the
        // text hint and the second the answer hint; with both unlocked, the answer hint is just
        // shown again. A level without a text entry goes straight to its answer.
        case RewardType::OpenTishiPanel: {
            // Pushed before the hints are looked up, so the shop opens even when the level has no
            // entry in either list.
            UIManager::Instance().PushPanel(UIPanelType::TiShi_Mall_Panel);
            const auto& texts = tips->TextTips();
            const auto text = std::find_if(texts.begin(), texts.end(), ofLevel);
            if (text != texts.end() && !text->UnLock) {
                tips->UpdateTextTipInfo(levelId);
                tips->OnClickTipBtn(false);
                return;
            }
            const auto& answers = tips->AnwserTips();
            const auto answer = std::find_if(answers.begin(), answers.end(), ofLevel);
            if (answer == answers.end()) return;
            if (!answer->UnLock) tips->UpdateAnwserTipInfo(levelId);
            tips->OnClickCheckAnwserTipBtn();
            return;
        }
    }
}

int QbSdk::GetDeviceHeight() const {
    return engine::Platform::ScreenHeight();
}

}  // namespace game
