// Java objects whose methods are native and implemented here: the way the native SDK's
// callback interfaces reach the engine.
#pragma once

#include <jni.h>

#include <exception>
#include <string>

#include "sdk/android/JniRef.h"

namespace QBPluginSDK::Android {

// A new instance of the glue class `className`, its native methods registered first.
GlobalRef<> NewNativeProxy(const std::string& className, const JNINativeMethod* methods, jint count);

// Runs a native method's body; a C++ exception must not unwind into the VM, so it is
// rethrown to the Java caller as a RuntimeException.
template <class Body>
void RunNative(JNIEnv* env, Body&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        if (jclass runtimeError = env->FindClass("java/lang/RuntimeException")) {
            env->ThrowNew(runtimeError, error.what());
            env->DeleteLocalRef(runtimeError);
        }
    }
}

}  // namespace QBPluginSDK::Android
