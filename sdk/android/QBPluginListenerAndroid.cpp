/*
 * Gives Java an object whose native onCallFunc forwards a tag and its data to the engine's
 * listener.
 */
#include "sdk/android/QBPluginListenerAndroid.h"

#include "sdk/android/NativeProxy.h"
#include "sdk/android/Utils.h"
#include "sdk/plugin/QBPluginListener.h"
#include "sdk/plugin/QBPluginSDKMgr.h"

namespace QBPluginSDK::Android {
namespace {

void JNICALL onCallFunc(JNIEnv* env, jobject, jstring tag, jstring data) {
    RunNative(env, [&] {
        // Without a listener the callback is dropped and neither text is converted.
        if (QBPluginListener* listener = QBPluginSDKMgr::QBPluginListener())
            listener->onCallFunc(Jni::ToUtf8(env, tag), Jni::ToUtf8(env, data));
    });
}

const JNINativeMethod kMethods[] = {
    {const_cast<char*>("onCallFunc"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&onCallFunc)},
};

}  // namespace

// The count must equal the number of rows in kMethods.
QBPluginListenerAndroid::QBPluginListenerAndroid()
    : proxy_(NewNativeProxy(Utils::QBPluginListenerProxyClassName, kMethods, 1)) {}

}  // namespace QBPluginSDK::Android
