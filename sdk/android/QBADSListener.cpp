/*
 * Receives advert callbacks from Java and passes them to the engine's current listener. Creating a
 * QBADSListener binds the functions in kMethods to the proxy class and makes one instance of it.
 * When Java calls a bound method, the function goes through Forward, which looks up the listener,
 * converts the id and runs the matching lambda. All of this happens inside RunNative, so a C++
 * exception from the conversion or the listener ends up in the Java caller.
 */
#include "sdk/android/QBADSListener.h"

#include <string>

#include "sdk/android/NativeProxy.h"
#include "sdk/android/Utils.h"
#include "sdk/plugin/IQBADSListener.h"
#include "sdk/plugin/QBPluginSDKMgr.h"

namespace QBPluginSDK::Android {
namespace {

// Calls `callback` on the current advert listener, if one is set, with the id in UTF-8.
template <class Callback>
void Forward(JNIEnv* env, jstring adsID, Callback&& callback) {
    // The listener is looked up on each callback, so a replacement takes effect from the next one.
    // With none set, nothing is converted and the callback is dropped. The converted id is a
    // temporary that lives only until `callback` returns.
    RunNative(env, [&] {
        IQBADSListener* listener = QBPluginSDKMgr::ADSListener();
        if (listener) callback(*listener, Jni::ToUtf8(env, adsID));
    });
}

void JNICALL onAdLoaded(JNIEnv* env, jobject, jstring adsID) {
    Forward(env, adsID, [](IQBADSListener& l, const std::string& id) { l.onAdLoaded(id); });
}

void JNICALL onAdFailedToLoad(JNIEnv* env, jobject, jstring adsID, jstring errorReason) {
    // The reason is converted inside the lambda, so it is skipped when there is no listener and a
    // failure in it is still caught by RunNative.
    Forward(env, adsID, [&](IQBADSListener& l, const std::string& id) {
        l.onAdFailedToLoad(id, Jni::ToUtf8(env, errorReason));
    });
}

void JNICALL onAdStarted(JNIEnv* env, jobject, jstring adsID) {
    Forward(env, adsID, [](IQBADSListener& l, const std::string& id) { l.onAdStarted(id); });
}

void JNICALL onAdOpened(JNIEnv* env, jobject, jstring adsID) {
    Forward(env, adsID, [](IQBADSListener& l, const std::string& id) { l.onAdOpened(id); });
}

void JNICALL onAdClosed(JNIEnv* env, jobject, jstring adsID) {
    Forward(env, adsID, [](IQBADSListener& l, const std::string& id) { l.onAdClosed(id); });
}

void JNICALL onAdLeftApplication(JNIEnv* env, jobject, jstring adsID) {
    Forward(env, adsID, [](IQBADSListener& l, const std::string& id) { l.onAdLeftApplication(id); });
}

void JNICALL onAdRewarded(JNIEnv* env, jobject, jstring adsID, jstring type, jfloat amount) {
    Forward(env, adsID, [&](IQBADSListener& l, const std::string& id) {
        l.onAdRewarded(id, Jni::ToUtf8(env, type), amount);
    });
}

void JNICALL onAdCompleted(JNIEnv* env, jobject, jstring adsID) {
    Forward(env, adsID, [](IQBADSListener& l, const std::string& id) { l.onAdCompleted(id); });
}

void JNICALL onAdClicked(JNIEnv* env, jobject, jstring adsID) {
    Forward(env, adsID, [](IQBADSListener& l, const std::string& id) { l.onAdClicked(id); });
}

constexpr char kIdOnly[] = "(Ljava/lang/String;)V";

// The casts to void* hide the function types from the compiler, so each descriptor must be kept in
// step with its function by hand: "(Ljava/lang/String;Ljava/lang/String;F)V" stands for the
// jstring, jstring and jfloat that follow the env and object parameters of onAdRewarded.
const JNINativeMethod kMethods[] = {
    {const_cast<char*>("onAdLoaded"), const_cast<char*>(kIdOnly), reinterpret_cast<void*>(&onAdLoaded)},
    {const_cast<char*>("onAdFailedToLoad"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&onAdFailedToLoad)},
    {const_cast<char*>("onAdStarted"), const_cast<char*>(kIdOnly), reinterpret_cast<void*>(&onAdStarted)},
    {const_cast<char*>("onAdOpened"), const_cast<char*>(kIdOnly), reinterpret_cast<void*>(&onAdOpened)},
    {const_cast<char*>("onAdClosed"), const_cast<char*>(kIdOnly), reinterpret_cast<void*>(&onAdClosed)},
    {const_cast<char*>("onAdLeftApplication"), const_cast<char*>(kIdOnly),
     reinterpret_cast<void*>(&onAdLeftApplication)},
    {const_cast<char*>("onAdRewarded"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;F)V"),
     reinterpret_cast<void*>(&onAdRewarded)},
    {const_cast<char*>("onAdCompleted"), const_cast<char*>(kIdOnly), reinterpret_cast<void*>(&onAdCompleted)},
    {const_cast<char*>("onAdClicked"), const_cast<char*>(kIdOnly), reinterpret_cast<void*>(&onAdClicked)},
};

}  // namespace

// The count comes from the array itself, nine entries now, so a new row in kMethods is registered
// without a change here.
QBADSListener::QBADSListener()
    : proxy_(NewNativeProxy(Utils::QBADSListenerProxyClassName, kMethods,
                            static_cast<jint>(sizeof kMethods / sizeof kMethods[0]))) {}

}  // namespace QBPluginSDK::Android
