// The game's one door to the native plug-in SDK: holds the platform's QBSystem and hands
// out its plug-ins and the callback registry.
#pragma once

#include <memory>
#include <string>

namespace QBPluginSDK {

class QBSystem;
class QBADSPlugin;
class QBAnalysisPlugin;
class QBOtherSDKPlugin;
class QBPluginListener;
class IQBADSListener;

class QBPluginSDKMgr {
  public:
    // Null throws std::invalid_argument("System is Null") and changes nothing. Otherwise
    // installs the system, a new empty callback registry, and starts the system's listener.
    static void Init(std::unique_ptr<QBSystem> system);

    static void InitADS(const std::string& adsCfg, float scaleFactor);
    static void InitAnalysis(const std::string& analysisCfg);
    static void InitOtherSDK(const std::string& otherSDKCfg);
    static void ExiteGame();
    static void AgreeUserAgreement();
    static void SetAppPauseOnBackground(bool pause);

    // Empty before Init.
    static std::string ChannelName();

    // Read from any thread: the native side delivers advert callbacks on its own.
    static IQBADSListener* ADSListener();
    static void SetADSListener(IQBADSListener* listener);

    // The system's current plug-ins; null before Init or before the matching init.
    static std::shared_ptr<QBPluginSDK::QBADSPlugin> QBADSPlugin();
    static std::shared_ptr<QBPluginSDK::QBAnalysisPlugin> QBAnalysisPlugin();
    static std::shared_ptr<QBPluginSDK::QBOtherSDKPlugin> QBOtherSDKPlugin();
    // Null before Init.
    static QBPluginSDK::QBPluginListener* QBPluginListener();

    // The installed system (null before Init).
    static QBSystem* System();
};

}  // namespace QBPluginSDK
