// Advert and analytics back ends that record what the game asked of them.
#pragma once

#include <string>
#include <vector>

#include "sdk/ads/IADSAdapter.h"
#include "sdk/analytics/IAnalysisAdapter.h"

namespace game_test {

// Installs itself in EXADSManager; Calls() lists "ShowBanner banner", "HideBanner rect", ...
class RecordingAds : public game::IADSAdapter {
  public:
    // Installs a new recorder and returns it; EXADSManager owns it.
    static RecordingAds& Install();
    // Hands the manager null; don't use the reference from Install() afterwards.
    static void Uninstall();

    // In call order, each entry naming the call and, where there is one, the advert id.
    std::vector<std::string> calls;

    void ShowBanner(const std::string& adsID) override { calls.push_back("ShowBanner " + adsID); }
    void ShowBanner(const std::string& adsID, engine::Vector2, const engine::Camera*) override {
        // The suffix tells this overload from the plain one; position and camera aren't recorded.
        calls.push_back("ShowBanner " + adsID + " at");
    }
    void HideBanner(const std::string& adsID) override { calls.push_back("HideBanner " + adsID); }
    void ForceUpdatePosition(const std::string& adsID, int, int) override {
        // Recorded as "Move", not under the method's name, and without the coordinates.
        calls.push_back("Move " + adsID);
    }
    void PreLoadInterstitial() override { calls.push_back("PreLoadInterstitial"); }
    void PreLoadRewardedVideo() override { calls.push_back("PreLoadRewardedVideo"); }
    int ShowInterstitial() override {
        calls.push_back("ShowInterstitial");
        // Answers 0 at once; no callback runs from here.
        return 0;
    }
    int ShowRewardedVideo() override {
        calls.push_back("ShowRewardedVideo");
        return 0;
    }
    // Permission and readiness hold for every id, so neither answer keeps game code from asking
    // for an advert.
    bool AdsIsPermission(const std::string&) override { return true; }
    bool AdsIsReady(const std::string&) override { return true; }
};

class RecordingAnalytics : public game::IAnalysisAdapter {
  public:
    static RecordingAnalytics& Install();
    static void Uninstall();

    std::vector<std::string> events;

    void CustomEvent(const std::string& eventID, const QBPluginSDK::AnalyticsParameters*) override {
        // Keeps the id and drops the parameters; the three callbacks below record nothing.
        events.push_back(eventID);
    }
    void onBegin(const std::string&) override {}
    void onCompleted(const std::string&) override {}
    void onFaild(const std::string&, const std::string&) override {}
};

}  // namespace game_test
