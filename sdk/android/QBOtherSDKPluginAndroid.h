// The other-SDK plug-in over the Java object that InitOtherSDK returned.
#pragma once

#include <jni.h>

#include "sdk/android/JniRef.h"
#include "sdk/plugin/QBOtherSDKPlugin.h"

namespace QBPluginSDK::Android {

class QBOtherSDKPluginAndroid : public QBOtherSDKPlugin {
  public:
    // `otherSDKObject` may be null: then calls do nothing. One Java object at a time.
    explicit QBOtherSDKPluginAndroid(jobject otherSDKObject);

    // Absent `methodData` travels as a null String[].
    void CustomMethod(const std::string& sdkName, const std::string& methodName,
                      const std::optional<std::vector<std::string>>& methodData) override;

  private:
    struct JavaOtherSDK {
        GlobalRef<> object;
        jmethodID customMethod = nullptr;
    };
    static JavaOtherSDK m_QBOtherSDKWrapper;
};

}  // namespace QBPluginSDK::Android
