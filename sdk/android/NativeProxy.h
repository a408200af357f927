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

// Raises a java.lang.RuntimeException with `message` in the calling Java thread.
void ThrowRuntimeException(JNIEnv* env, const char* message);

// Runs a native method's body; a C++ exception must not unwind into the VM, so it is
// rethrown to the Java caller as a RuntimeException.
template <class Body>
void RunNative(JNIEnv* env, Body&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        ThrowRuntimeException(env, error.what());
    } catch (...) {
        ThrowRuntimeException(env, "native code stopped on an exception");
    }
}

}  // namespace QBPluginSDK::Android
