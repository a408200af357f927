// The Android QBSystem: every operation goes to the native SDK's Java class QBPluginSDK.
#pragma once

#include <jni.h>

#include <memory>

#include "sdk/android/JniRef.h"
#include "sdk/plugin/QBSystem.h"

namespace QBPluginSDK::Android {

class QBADSListener;
class QBPluginListenerAndroid;

class QBPluginSDKAndroid : public QBSystem {
  public:
    // Opens the Java class QBPluginSDK; JavaException when it is missing.
    QBPluginSDKAndroid();
    ~QBPluginSDKAndroid() override;

    void InitADS(const std::string& adsCfg, float scaleFactor) override;
    void InitAnalysis(const std::string& analysisCfg) override;
    void InitOtherSDK(const std::string& otherSDKCfg) override;
    void InitQBPluginListener() override;
    void ExiteGame() override;
    void AgreeUserAgreement() override;
    std::string ChannelName() override;
    std::shared_ptr<QBPluginSDK::QBADSPlugin> QBADSPlugin() override { return m_QBADSPlugin; }
    std::shared_ptr<QBPluginSDK::QBAnalysisPlugin> QBAnalysisPlugin() override { return m_QBAnalysisPlugin; }
    std::shared_ptr<QBPluginSDK::QBOtherSDKPlugin> QBOtherSDKPlugin() override { return m_QBOtherSDKPlugin; }

  private:
    // A static method of QBPluginSDK that takes no argument and returns nothing.
    void CallStaticVoid(const char* name);

    // One system exists at a time, so these are per instance: a new system starts
    // without plug-ins.
    std::shared_ptr<QBPluginSDK::QBADSPlugin> m_QBADSPlugin;
    std::shared_ptr<QBPluginSDK::QBAnalysisPlugin> m_QBAnalysisPlugin;
    std::shared_ptr<QBPluginSDK::QBOtherSDKPlugin> m_QBOtherSDKPlugin;
    GlobalRef<jclass> m_QBPluginSDKJavaClass;
    std::unique_ptr<QBADSListener> m_QBADSListener;
    std::unique_ptr<QBPluginListenerAndroid> m_QBPluginListenerAndroid;
};

}  // namespace QBPluginSDK::Android
