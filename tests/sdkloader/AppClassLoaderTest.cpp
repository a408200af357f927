// On a device the app's Java classes (our glue and the native SDK) live in the app's class
// loader, not the system one, and the native SDK calls back on threads attached from native
// code, which see only the system loader. Here the VM's class path holds neither jar: they are
// loaded through a class loader of their own, as an app's are.
#include <gtest/gtest.h>
#include <jni.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../sdk/JavaTestDouble.h"
#include "sdk/android/Jni.h"
#include "sdk/android/JniRef.h"
#include "sdk/android/QBDialogPluginAndroid.h"
#include "sdk/android/QBPluginSDKAndroid.h"
#include "sdk/plugin/QBPluginListener.h"
#include "sdk/plugin/QBPluginSDKMgr.h"

extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);

namespace {

using QBPluginSDK::QBPluginSDKMgr;
using QBPluginSDK::Android::JArg;
using QBPluginSDK::Android::Jni;
using QBPluginSDK::Android::LocalRef;
using Calls = std::vector<std::string>;

// A class loader over the jars, below the system loader.
jobject NewJarLoader(JNIEnv* env, const std::vector<std::string>& jars) {
    LocalRef<jclass> fileClass(env, env->FindClass("java/io/File"));
    LocalRef<jclass> uriClass(env, env->FindClass("java/net/URI"));
    LocalRef<jclass> urlClass(env, env->FindClass("java/net/URL"));
    LocalRef<jclass> loaderClass(env, env->FindClass("java/net/URLClassLoader"));
    LocalRef<jclass> classLoaderClass(env, env->FindClass("java/lang/ClassLoader"));
    jmethodID newFile = env->GetMethodID(fileClass.Get(), "<init>", "(Ljava/lang/String;)V");
    jmethodID toURI = env->GetMethodID(fileClass.Get(), "toURI", "()Ljava/net/URI;");
    jmethodID toURL = env->GetMethodID(uriClass.Get(), "toURL", "()Ljava/net/URL;");
    LocalRef<jobjectArray> urls(
        env, env->NewObjectArray(static_cast<jsize>(jars.size()), urlClass.Get(), nullptr));
    for (std::size_t i = 0; i < jars.size(); ++i) {
        LocalRef<jstring> path(env, Jni::NewString(env, jars[i]));
        const jvalue fileArgs[] = {JArg(path.Get())};
        LocalRef<> file(env, env->NewObjectA(fileClass.Get(), newFile, fileArgs));
        Jni::ThrowIfPending(env);
        LocalRef<> uri(env, env->CallObjectMethod(file.Get(), toURI));
        Jni::ThrowIfPending(env);
        LocalRef<> url(env, env->CallObjectMethod(uri.Get(), toURL));
        Jni::ThrowIfPending(env);
        env->SetObjectArrayElement(urls.Get(), static_cast<jsize>(i), url.Get());
        Jni::ThrowIfPending(env);
    }
    jmethodID systemLoader =
        env->GetStaticMethodID(classLoaderClass.Get(), "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    LocalRef<> parent(env, env->CallStaticObjectMethod(classLoaderClass.Get(), systemLoader));
    Jni::ThrowIfPending(env);
    jmethodID newLoader =
        env->GetMethodID(loaderClass.Get(), "<init>", "([Ljava/net/URL;Ljava/lang/ClassLoader;)V");
    const jvalue loaderArgs[] = {JArg(urls.Get()), JArg(parent.Get())};
    jobject loader = env->NewObjectA(loaderClass.Get(), newLoader, loaderArgs);
    Jni::ThrowIfPending(env);
    return loader;
}

void SetContextClassLoader(JNIEnv* env, jobject loader) {
    LocalRef<jclass> threadClass(env, env->FindClass("java/lang/Thread"));
    jmethodID current = env->GetStaticMethodID(threadClass.Get(), "currentThread", "()Ljava/lang/Thread;");
    jmethodID set =
        env->GetMethodID(threadClass.Get(), "setContextClassLoader", "(Ljava/lang/ClassLoader;)V");
    LocalRef<> thread(env, env->CallStaticObjectMethod(threadClass.Get(), current));
    Jni::ThrowIfPending(env);
    const jvalue args[] = {JArg(loader)};
    env->CallVoidMethodA(thread.Get(), set, args);
    Jni::ThrowIfPending(env);
}

bool SystemLoaderSees(JNIEnv* env, const char* className) {
    LocalRef<jclass> found(env, env->FindClass(className));
    env->ExceptionClear();
    return static_cast<bool>(found);
}

// Starts the bridge on a new native thread, the way the native SDK's threads reach it.
std::string StartBridgeOnNativeThread(Calls& calls) {
    std::string error;
    std::thread worker([&] {
        try {
            QBPluginSDKMgr::Init(std::make_unique<QBPluginSDK::Android::QBPluginSDKAndroid>());
            QBPluginSDKMgr::InitOtherSDK("other");
            QBPluginSDKMgr::AgreeUserAgreement();
            calls = sdk_test::TakeJavaCalls();
        } catch (const std::exception& e) {
            error = e.what();
        }
    });
    worker.join();
    return error;
}

TEST(AppClassLoader, KeptByTheLibraryEntry_ItServesNativelyAttachedThreads) {
    JNIEnv* env = Jni::RequireEnv();
    ASSERT_FALSE(SystemLoaderSees(env, "trickbox/sdkbridge/QBADSListenerProxy"));
    LocalRef<> loader(env, NewJarLoader(env, {TRICKBOX_SDK_TEST_DOUBLE_JAR, TRICKBOX_SDK_TEST_GLUE_JAR}));

    // Without the app's loader a native thread cannot see the native SDK.
    Calls calls;
    const std::string unseen = StartBridgeOnNativeThread(calls);
    EXPECT_NE(unseen.find("QBPluginSDK"), std::string::npos) << unseen;

    // The library is loaded on an app thread, whose context loader is the app's.
    SetContextClassLoader(env, loader.Get());
    ASSERT_EQ(JNI_OnLoad(Jni::VM(), nullptr), JNI_VERSION_1_6);
    SetContextClassLoader(env, nullptr);

    const std::string error = StartBridgeOnNativeThread(calls);
    ASSERT_EQ(error, "");
    EXPECT_EQ(calls, (Calls{"InitQBPluginListener(trickbox.sdkbridge.QBPluginListenerProxy)",
                            "InitOtherSDK(other)", "AgreeUserAgreement()"}));
    // A callback from a Java worker thread comes back through the glue that loader defined.
    std::atomic<int> heard = 0;
    QBPluginSDKMgr::QBPluginListener()->AddEvent("Ping", [&heard](const std::string& data) {
        if (data == "from java") ++heard;
    });
    EXPECT_EQ(sdk_test::FireJavaPluginCall("Ping", "from java", true), "");
    EXPECT_EQ(heard, 1);

    // The native dialog plug-in's class is in the app's loader too.
    int dialogId = -1;
    std::string dialogError;
    std::thread dialogs([&] {
        try {
            dialogId = QBPluginSDK::Android::QBDialogPluginAndroid().QBShowDialogClose(
                "", "No RewardedVideo!", "close");
        } catch (const std::exception& e) {
            dialogError = e.what();
        }
    });
    dialogs.join();
    EXPECT_EQ(dialogError, "");
    EXPECT_GE(dialogId, 0);
}

}  // namespace
