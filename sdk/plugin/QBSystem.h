// One platform's native SDK: starts its plug-ins and answers for the store channel.
#pragma once

#include <memory>
#include <string>

namespace QBPluginSDK {

class QBADSPlugin;
class QBAnalysisPlugin;
class QBOtherSDKPlugin;

class QBSystem {
  public:
    virtual ~QBSystem() = default;
    virtual void InitADS(const std::string& adsCfg, float scaleFactor) = 0;
    virtual void InitAnalysis(const std::string& analysisCfg) = 0;
    virtual void InitOtherSDK(const std::string& otherSDKCfg) = 0;
    virtual void InitQBPluginListener() = 0;
    virtual void SetAppPauseOnBackground(bool pause) { (void)pause; }
    virtual void ExiteGame() {}
    virtual void AgreeUserAgreement() {}
    virtual std::string ChannelName() = 0;
    // Null until the matching init has run. Units keep the advert plug-in they were
    // created with, so a later init must not pull it from under them.
    virtual std::shared_ptr<QBPluginSDK::QBADSPlugin> QBADSPlugin() = 0;
    virtual std::shared_ptr<QBPluginSDK::QBAnalysisPlugin> QBAnalysisPlugin() = 0;
    virtual std::shared_ptr<QBPluginSDK::QBOtherSDKPlugin> QBOtherSDKPlugin() = 0;
};

}  // namespace QBPluginSDK
