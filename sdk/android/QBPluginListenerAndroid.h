// The engine side of the Java object that the native SDK calls with tagged callbacks;
// each goes to QBPluginSDKMgr::QBPluginListener()->onCallFunc on the calling thread.
#pragma once

#include <jni.h>

#include "sdk/android/JniRef.h"

namespace QBPluginSDK::Android {

class QBPluginListenerAndroid {
  public:
    QBPluginListenerAndroid();
    jobject JavaObject() const { return proxy_.Get(); }

  private:
    GlobalRef<> proxy_;
};

}  // namespace QBPluginSDK::Android
