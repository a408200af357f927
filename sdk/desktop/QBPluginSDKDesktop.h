// The QBSystem of desktop builds: a stand-in advert network, analytics and vendor services
// that log, and the build's desktop channel.
#pragma once

#include <filesystem>
#include <memory>

#include "sdk/desktop/DesktopWorker.h"
#include "sdk/plugin/QBSystem.h"

namespace QBPluginSDK::Desktop {

class DesktopADSPlugin;

class QBPluginSDKDesktop : public QBSystem {
  public:
    // `clock` drives the advert network (empty: the steady wall clock).
    explicit QBPluginSDKDesktop(DesktopWorker::Clock clock = {});
    ~QBPluginSDKDesktop() override;

    // The next InitADS reads this plain JSON file instead of the configuration it is given
    // (trying advert roads without re-encrypting the asset); empty: no override.
    static void SetAdsConfigOverrideFile(std::filesystem::path path);

    void InitADS(const std::string& adsCfg, float scaleFactor) override;
    void InitAnalysis(const std::string& analysisCfg) override;
    void InitOtherSDK(const std::string& otherSDKCfg) override;
    // Nothing calls back with tags on a desktop.
    void InitQBPluginListener() override {}
    void SetAppPauseOnBackground(bool pause) override { pauseOnBackground_ = pause; }
    // The back key asks in a dialog whether to leave; confirming ends the run.
    void ExiteGame() override;
    void AgreeUserAgreement() override;
    std::string ChannelName() override;
    std::shared_ptr<QBPluginSDK::QBADSPlugin> QBADSPlugin() override;
    std::shared_ptr<QBPluginSDK::QBAnalysisPlugin> QBAnalysisPlugin() override { return m_QBAnalysisPlugin; }
    std::shared_ptr<QBPluginSDK::QBOtherSDKPlugin> QBOtherSDKPlugin() override { return m_QBOtherSDKPlugin; }

    // The advert network, for drawing and for the player's close button (null before InitADS).
    std::shared_ptr<DesktopADSPlugin> Ads() const { return m_QBADSPlugin; }
    bool PausesOnBackground() const { return pauseOnBackground_; }

  private:
    DesktopWorker::Clock clock_;
    std::shared_ptr<DesktopADSPlugin> m_QBADSPlugin;
    std::shared_ptr<QBPluginSDK::QBAnalysisPlugin> m_QBAnalysisPlugin;
    std::shared_ptr<QBPluginSDK::QBOtherSDKPlugin> m_QBOtherSDKPlugin;
    bool pauseOnBackground_ = false;
    // The exit question on screen, 0 for none.
    int exitDialogId_ = 0;
};

}  // namespace QBPluginSDK::Desktop
