// The advert plug-in over the Java ads object that InitAds returned.
#pragma once

#include <jni.h>

#include "sdk/android/JniRef.h"
#include "sdk/plugin/QBADSPlugin.h"

namespace QBPluginSDK::Android {

class QBADSPluginAndroid : public QBADSPlugin {
  public:
    // `adsObject` may be null (the init returned nothing): then every call does nothing
    // and the questions answer false. There is one Java ads object at a time; a new
    // plug-in replaces it for every instance.
    explicit QBADSPluginAndroid(jobject adsObject);

    void Create(const std::string& name) override;
    void LoadAds(const std::string& name) override;
    void ShowAds(const std::string& name) override;
    void HideAds(const std::string& name) override;
    bool AdsIsReady(const std::string& name) override;
    void ForceUpdatePosition(const std::string& name, int x, int y) override;
    void Destory(const std::string& name) override;
    bool IsPermission(const std::string& name) override;

  private:
    struct JavaAds {
        GlobalRef<> object;
        jmethodID create = nullptr;
        jmethodID loadAds = nullptr;
        jmethodID showAds = nullptr;
        jmethodID hideAds = nullptr;
        jmethodID adsIsReady = nullptr;
        jmethodID forceUpdatePosition = nullptr;
        jmethodID destory = nullptr;
        jmethodID isPermission = nullptr;
    };
    static JavaAds m_QBADSWarpper;

    static void CallWithName(jmethodID method, const std::string& name);
    static bool AskWithName(jmethodID method, const std::string& name);
};

}  // namespace QBPluginSDK::Android
