// The entry the app's System.loadLibrary runs: it hands the bridge the VM and keeps the app's
// class loader, found here on the loading thread, where the app's classes are visible.
#include <jni.h>

#include "sdk/android/Jni.h"
#include "sdk/android/JniRef.h"
#include "sdk/android/Utils.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    using QBPluginSDK::Android::Jni;
    Jni::SetVM(vm);
    JNIEnv* env = Jni::Env();
    if (!env) return JNI_ERR;
    QBPluginSDK::Android::LocalRef<> loader(
        env, Jni::AppClassLoader(env, QBPluginSDK::Android::Utils::QBADSListenerProxyClassName));
    try {
        Jni::UseClassLoader(env, loader.Get());
    } catch (const QBPluginSDK::Android::JavaException&) {
        return JNI_ERR;
    }
    return JNI_VERSION_1_6;
}
