// The engine side of the Java object that the native SDK calls with advert callbacks.
// Each callback goes at once, on the calling thread, to QBPluginSDKMgr::ADSListener().
#pragma once

#include <jni.h>

#include "sdk/android/JniRef.h"

namespace QBPluginSDK::Android {

class QBADSListener {
  public:
    // Creates the Java proxy object (registering its native methods on first use).
    QBADSListener();
    jobject JavaObject() const { return proxy_.Get(); }

  private:
    GlobalRef<> proxy_;
};

}  // namespace QBPluginSDK::Android
