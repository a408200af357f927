/*
 * Builds a Java object backed by C++ functions, registering the functions before the constructor
 * runs, and raises Java exceptions for native code that has failed.
 */
#include "sdk/android/NativeProxy.h"

namespace QBPluginSDK::Android {

GlobalRef<> NewNativeProxy(const std::string& className, const JNINativeMethod* methods, jint count) {
    JNIEnv* env = Jni::RequireEnv();
    LocalRef<jclass> proxyClass(env, Jni::FindClass(env, className));
    // Registering again replaces the same functions; cheaper than tracking which class has them.
    env->RegisterNatives(proxyClass.Get(), methods, count);
    Jni::ThrowIfPending(env);
    jmethodID constructor = Jni::GetMethod(env, proxyClass.Get(), "<init>", "()V");
    LocalRef<> proxy(env, env->NewObjectA(proxyClass.Get(), constructor, nullptr));
    Jni::ThrowIfPending(env);
    // The local reference dies on return, so the caller gets a global one of its own.
    return GlobalRef<>(env, proxy.Get());
}

void ThrowRuntimeException(JNIEnv* env, const char* message) {
    // If the lookup fails, FindClass leaves its own exception pending, so the Java caller still
    // sees one.
    if (jclass runtimeError = env->FindClass("java/lang/RuntimeException")) {
        env->ThrowNew(runtimeError, message);
        env->DeleteLocalRef(runtimeError);
    }
}

}  // namespace QBPluginSDK::Android
