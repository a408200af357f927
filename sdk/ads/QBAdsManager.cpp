/*
 * Keeps the advert units in a map by id and stands between them and the native plug-in. Requests
 * go down through FindUnit to the unit; callbacks come back through Route or RunLater, which bring
 * them to the main thread by way of Loom and look the unit up again by id. Init must run on the
 * main thread, because Loom takes the first thread that initializes it as the main one. The
 * "RemoveADS" event removes units for good and limits what a later Init will keep.
 */
#include "sdk/ads/QBAdsManager.h"

#include "engine/core/Log.h"
#include "foundation/event/QBEventManager.h"
#include "sdk/Loom.h"
#include "sdk/ads/QBAdsEvents.h"
#include "sdk/ads/QBAdsUnit.h"
#include "sdk/plugin/QBPluginSDKMgr.h"
#include "sdk/plugin/QBPluginSDKUtils.h"

namespace game {

namespace {

// Leaked on purpose: native callbacks may still arrive while the process exits.
QBAdsManager*& Instance() {
    static QBAdsManager* instance = nullptr;
    return instance;
}

}  // namespace

QBAdsManager& QBAdsManager::SP() {
    QBAdsManager*& instance = Instance();
    if (!instance) instance = new QBAdsManager();
    return *instance;
}

void QBAdsManager::ResetSP() {
    QBAdsManager*& instance = Instance();
    // The old manager goes first, so its destructor withdraws its listener and events before the
    // new one registers. Its units and its removed-adverts flag are lost with it.
    delete instance;
    instance = new QBAdsManager();
}

QBAdsManager::QBAdsManager() {
    m_ADSUnits.reserve(4);
    if (auto* events = Quenby::QBEventManager::SP())
        events->AddEvent(kRemoveADS, {this, &QBAdsManager::_onRemoveADS}, this);
}

QBAdsManager::~QBAdsManager() {
    *alive_ = false;
    // Clears the listener only while it is still this manager, so another one that has taken over
    // stays installed.
    if (QBPluginSDK::QBPluginSDKMgr::ADSListener() == this)
        QBPluginSDK::QBPluginSDKMgr::SetADSListener(nullptr);
    if (auto* events = Quenby::QBEventManager::SP()) events->RemoveAllEvent(this);
}

void QBAdsManager::Init(std::vector<std::unique_ptr<QBAdsUnit>> units, const std::string& adsConfig,
                        float scaleFactor) {
    QBPluginSDK::QBPluginSDKMgr::InitADS(adsConfig, scaleFactor);
    QBPluginSDK::QBPluginSDKMgr::SetADSListener(this);
    // A callback that arrives before this line has first run finds no main thread known, so Route
    // queues it instead of running it.
    Loom::Initialize();
    for (auto& unit : units) {
        if (!unit || (!unit->IsRewardedVideoAds() && m_removeAds)) continue;
        // Copied out before the unit is moved into the map, where it is needed as the key.
        const std::string id = unit->AdsID();
        if (m_ADSUnits.contains(id)) {
            engine::Log::Error("QBAdsManager: advert unit \"" + id +
                               "\" already exists; the second one is dropped");
            continue;
        }
        // Kept before it loads, so that a load answered at once still finds its unit.
        QBAdsUnit& kept = *m_ADSUnits.emplace(id, std::move(unit)).first->second;
        kept.Create();
        kept.Load();
    }
}

QBAdsUnit* QBAdsManager::FindUnit(const std::string& adsID) const {
    auto found = m_ADSUnits.find(adsID);
    return found == m_ADSUnits.end() ? nullptr : found->second.get();
}

QBAdsCode QBAdsManager::ShowAds(const std::string& adsID) {
    QBAdsUnit* unit = FindUnit(adsID);
    return unit ? unit->ShowAds() : QBAdsCode::Null;
}

QBAdsCode QBAdsManager::ShowAds(const std::string& adsID, engine::Vector2 pos, const engine::Camera* camera) {
    QBAdsUnit* unit = FindUnit(adsID);
    if (!unit) return QBAdsCode::Null;
    // Reached only for a known id. The position is sent after the show request and whatever code
    // that returned.
    const auto [x, y] = QBPluginSDK::QBPluginSDKUtils::GetCustomBannerPosition(pos, camera);
    const QBAdsCode result = unit->ShowAds();
    unit->ForceUpdatePosition(x, y);
    return result;
}

void QBAdsManager::HideAds(const std::string& adsID) {
    if (QBAdsUnit* unit = FindUnit(adsID)) unit->HideAds();
}

bool QBAdsManager::IsShow(const std::string& adsID) {
    QBAdsUnit* unit = FindUnit(adsID);
    return unit && unit->IsShow();
}

bool QBAdsManager::AdsIsReady(const std::string& adsID) {
    QBAdsUnit* unit = FindUnit(adsID);
    return unit && unit->AdsIsReady();
}

bool QBAdsManager::AdsIsPermission(const std::string& adsID) {
    QBAdsUnit* unit = FindUnit(adsID);
    return unit && unit->IsPermission();
}

void QBAdsManager::ForceUpdatePosition(const std::string& adsID, int x, int y) {
    if (QBAdsUnit* unit = FindUnit(adsID)) unit->ForceUpdatePosition(x, y);
}

template <class Callback>
void QBAdsManager::RunLater(const std::string& adsID, Callback callback) {
    // The closure shares ownership of the alive flag, so the flag can still be read after the
    // manager is destroyed; it must be tested before anything reached through `this`. The unit is
    // found by id when the work runs, so one removed in the meantime is skipped.
    Loom::QueueOnMainThread([this, alive = alive_, adsID, callback] {
        if (!*alive) return;
        if (QBAdsUnit* unit = FindUnit(adsID)) callback(*unit);
    });
}

template <class Callback>
void QBAdsManager::Route(const std::string& adsID, Callback callback) {
    // On the main thread the unit is called at once, inside the plug-in's own call. That is why
    // Init puts a unit in the map before loading it.
    if (!Loom::IsMainThread()) {
        RunLater(adsID, std::move(callback));
        return;
    }
    if (QBAdsUnit* unit = FindUnit(adsID)) callback(*unit);
}

void QBAdsManager::onAdLoaded(const std::string& adsID) {
    Route(adsID, [](QBAdsUnit& unit) { unit.onAdLoaded(); });
}

// The error reason is dropped here; the unit learns only that the load failed.
void QBAdsManager::onAdFailedToLoad(const std::string& adsID, const std::string&) {
    Route(adsID, [](QBAdsUnit& unit) { unit.onAdFailedToLoad(); });
}

void QBAdsManager::onAdStarted(const std::string& adsID) {
    Route(adsID, [](QBAdsUnit& unit) { unit.onAdStarted(); });
}

void QBAdsManager::onAdOpened(const std::string& adsID) {
    Route(adsID, [](QBAdsUnit& unit) { unit.onAdOpened(); });
}

void QBAdsManager::onAdClosed(const std::string& adsID) {
    Route(adsID, [](QBAdsUnit& unit) { unit.onAdClosed(); });
}

void QBAdsManager::onAdLeftApplication(const std::string& adsID) {
    Route(adsID, [](QBAdsUnit& unit) { unit.onAdLeftApplication(); });
}

// Since the reward is queued even on the main thread, a close that arrives there in the same frame
// right after it reaches the unit first. The type is copied into the closure because it runs
// later; the amount is not passed on.
void QBAdsManager::onAdRewarded(const std::string& adsID, const std::string& type, float) {
    // The reward ends in game code (hints unlocked, panels shown): always on the main thread.
    RunLater(adsID, [type](QBAdsUnit& unit) { unit.onAdRewarded(type); });
}

void QBAdsManager::onAdCompleted(const std::string& adsID) {
    Route(adsID, [](QBAdsUnit& unit) { unit.onAdCompleted(); });
}

void QBAdsManager::onAdClicked(const std::string& adsID) {
    Route(adsID, [](QBAdsUnit& unit) { unit.onAdClicked(); });
}

void QBAdsManager::_onRemoveADS(const std::string&, const Quenby::QBArgs&) {
    // Stays set for the life of this manager, so a later Init skips units that are not rewarded
    // ones.
    m_removeAds = true;
    // Ids first, then removal, so that every such unit goes.
    std::vector<std::string> removed;
    for (const auto& [id, unit] : m_ADSUnits)
        if (!unit->IsRewardedVideoAds()) removed.push_back(id);
    for (const std::string& id : removed) {
        // Destory runs while the unit is still in the map; once erased, requests for its id answer
        // as for an unknown one.
        m_ADSUnits[id]->Destory();
        m_ADSUnits.erase(id);
    }
}

}  // namespace game
