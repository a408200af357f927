// A QBSystem whose plug-ins record every call, for tests of the layers above the bridge.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "sdk/plugin/QBADSPlugin.h"
#include "sdk/plugin/QBAnalysisPlugin.h"
#include "sdk/plugin/QBOtherSDKPlugin.h"
#include "sdk/plugin/QBSystem.h"

namespace sdk_test {

// Every call as text, "ShowAds(banner)"; answers per unit id (false unless set).
class RecordingAdsPlugin : public QBPluginSDK::QBADSPlugin {
  public:
    void Create(const std::string& name) override { Record("Create(" + name + ")"); }
    void LoadAds(const std::string& name) override { Record("LoadAds(" + name + ")"); }
    void ShowAds(const std::string& name) override { Record("ShowAds(" + name + ")"); }
    void HideAds(const std::string& name) override { Record("HideAds(" + name + ")"); }
    // An unknown id is inserted as false by operator[]. The query is not recorded, so asking for
    // readiness adds nothing to the list that Take returns.
    bool AdsIsReady(const std::string& name) override { return ready[name]; }
    void ForceUpdatePosition(const std::string& name, int x, int y) override {
        Record("ForceUpdatePosition(" + name + "," + std::to_string(x) + "," + std::to_string(y) + ")");
    }
    void Destory(const std::string& name) override { Record("Destory(" + name + ")"); }
    bool IsPermission(const std::string& name) override { return permission[name]; }

    // The calls since the last take.
    std::vector<std::string> Take() {
        // Swaps in an empty list under the lock, so each call is returned by one Take and a call
        // arriving meanwhile lands in the next.
        std::lock_guard lock(mutex_);
        return std::exchange(calls_, {});
    }

    // Tests fill these two maps directly. The mutex guards only the call list, so set the answers
    // before another thread can ask for them.
    std::map<std::string, bool> ready;
    std::map<std::string, bool> permission;

  private:
    void Record(std::string call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }
    std::mutex mutex_;
    std::vector<std::string> calls_;
};

// Keeps calls in a public list without a lock or a Take, so entries pile up for the life of the
// plug-in.
class RecordingAnalysisPlugin : public QBPluginSDK::QBAnalysisPlugin {
  public:
    void CustomEvent(const std::string& eventID,
                     const QBPluginSDK::AnalyticsParameters* parameters) override {
        // Records the number of parameters, not their contents: two entries give
        // "CustomEvent(id,2)", and a null pointer gives "null", which keeps it distinct from an
        // empty set's 0.
        calls.push_back("CustomEvent(" + eventID + "," +
                        (parameters ? std::to_string(parameters->size()) : "null") + ")");
    }
    void onBegin(const std::string& missionID) override { calls.push_back("onBegin(" + missionID + ")"); }
    void onCompleted(const std::string& missionID) override {
        calls.push_back("onCompleted(" + missionID + ")");
    }
    void onFaild(const std::string& missionID, const std::string& failedCause) override {
        calls.push_back("onFaild(" + missionID + "," + failedCause + ")");
    }
    std::vector<std::string> calls;
};

// Keeps what it was told; its plug-ins exist once their init has run.
class FakeSystem : public QBPluginSDK::QBSystem {
  public:
    void InitADS(const std::string& adsCfg, float scaleFactor) override {
        adsConfig = adsCfg;
        // The parameter hides the member of the same name, so this-> is needed for the value to be
        // stored.
        this->scaleFactor = scaleFactor;
        // Each init makes a new recorder, so earlier calls and any ready or permission answers are
        // gone; set the answers after init.
        ads = std::make_shared<RecordingAdsPlugin>();
    }
    void InitAnalysis(const std::string&) override { analysis = std::make_shared<RecordingAnalysisPlugin>(); }
    void InitOtherSDK(const std::string&) override {
        // This one is the plain plug-in class, not a recorder; tests can see only whether it
        // exists.
        other = std::make_shared<QBPluginSDK::QBOtherSDKPlugin>();
    }
    void InitQBPluginListener() override { ++listenerInits; }
    void SetAppPauseOnBackground(bool pause) override { pauses.push_back(pause); }
    std::string ChannelName() override { return channel; }
    // Null until InitADS has run. Afterwards it shares the very object held in ads, so calls made
    // through the bridge appear there.
    std::shared_ptr<QBPluginSDK::QBADSPlugin> QBADSPlugin() override { return ads; }
    std::shared_ptr<QBPluginSDK::QBAnalysisPlugin> QBAnalysisPlugin() override { return analysis; }
    std::shared_ptr<QBPluginSDK::QBOtherSDKPlugin> QBOtherSDKPlugin() override { return other; }

    std::string adsConfig;
    float scaleFactor = 0.0f;
    int listenerInits = 0;
    // One entry per call, in order, so repeated or reversed requests stay visible.
    std::vector<bool> pauses;
    std::string channel = "desktop";
    // Kept as the recording type rather than the interface, so that tests can reach Take and the
    // answer maps.
    std::shared_ptr<RecordingAdsPlugin> ads;
    std::shared_ptr<RecordingAnalysisPlugin> analysis;
    std::shared_ptr<QBPluginSDK::QBOtherSDKPlugin> other;
};

// Installs a FakeSystem in QBPluginSDKMgr and returns it (owned by the manager).
FakeSystem& InstallFakeSystem();

}  // namespace sdk_test
