#include "sdk/desktop/QBPluginSDKDesktop.h"

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Platform.h"
#include "sdk/desktop/DesktopADSPlugin.h"
#include "sdk/desktop/DesktopAnalysisPlugin.h"
#include "sdk/desktop/DesktopOtherSDKPlugin.h"

namespace QBPluginSDK::Desktop {
namespace {

std::filesystem::path& AdsConfigOverrideFile() {
    static std::filesystem::path path;
    return path;
}

}  // namespace

QBPluginSDKDesktop::QBPluginSDKDesktop(DesktopWorker::Clock clock) : clock_(std::move(clock)) {}

QBPluginSDKDesktop::~QBPluginSDKDesktop() = default;

void QBPluginSDKDesktop::SetAdsConfigOverrideFile(std::filesystem::path path) {
    AdsConfigOverrideFile() = std::move(path);
}

void QBPluginSDKDesktop::InitADS(const std::string& adsCfg, float) {
    std::string text = adsCfg;
    std::string source = "QBADSCfg";
    const std::filesystem::path& file = AdsConfigOverrideFile();
    if (!file.empty()) {
        if (auto plain = engine::Files::ReadText(file)) {
            text = std::move(*plain);
            source = file.string();
            engine::Log::Info("QBADSCfg: replaced by " + source);
        } else {
            engine::Log::Error(file.string() + ": cannot read the ads configuration; using QBADSCfg");
        }
    }
    m_QBADSPlugin = std::make_shared<DesktopADSPlugin>(DesktopAdsConfig::Parse(text, source), clock_);
}

void QBPluginSDKDesktop::InitAnalysis(const std::string& analysisCfg) {
    m_QBAnalysisPlugin = std::make_shared<DesktopAnalysisPlugin>(
        DesktopAnalysisPlugin::FromConfig(analysisCfg, "QBAnalyticsCfg"));
}

void QBPluginSDKDesktop::InitOtherSDK(const std::string& otherSDKCfg) {
    m_QBOtherSDKPlugin = std::make_shared<DesktopOtherSDKPlugin>(
        DesktopOtherSDKPlugin::FromConfig(otherSDKCfg, "QBOtherSDKCfg"));
}

void QBPluginSDKDesktop::ExiteGame() {
    engine::Log::Info("ExiteGame: leaving the game");
    engine::Platform::RequestQuit();
}

void QBPluginSDKDesktop::AgreeUserAgreement() {
    engine::Log::Info("AgreeUserAgreement: the player accepted");
}

std::string QBPluginSDKDesktop::ChannelName() {
    return build::kDesktopChannel;
}

std::shared_ptr<QBPluginSDK::QBADSPlugin> QBPluginSDKDesktop::QBADSPlugin() {
    return m_QBADSPlugin;
}

}  // namespace QBPluginSDK::Desktop
