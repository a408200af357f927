// The Android dialog plug-in against the Java double of the dialog class (tests/sdk/java).
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "sdk/android/Jni.h"
#include "sdk/android/JniRef.h"
#include "sdk/android/QBDialogPluginAndroid.h"

namespace {

using QBPluginSDK::Android::Jni;
using QBPluginSDK::Android::LocalRef;
using QBPluginSDK::Android::QBDialogPluginAndroid;
using Calls = std::vector<std::string>;

// Calls the Android dialog plug-in and compares what the Java double of the dialog class recorded.
// This helper fetches that record as a Java string array and turns it into UTF-8 text. The record
// is static in Java and fetching empties it, so a test calls the helper once at the start to drop
// leftovers and again at the end for its own calls.
Calls TakeDialogCalls() {
    JNIEnv* env = Jni::RequireEnv();
    LocalRef<jclass> dialogs(env, Jni::FindClass(env, QBDialogPluginAndroid::ClassName));
    jmethodID take = Jni::GetStaticMethod(env, dialogs.Get(), "TakeCalls", "()[Ljava/lang/String;");
    LocalRef<jobjectArray> array(env,
                                 static_cast<jobjectArray>(env->CallStaticObjectMethod(dialogs.Get(), take)));
    // A Java error must surface here, before the array is used.
    Jni::ThrowIfPending(env);
    Calls calls;
    for (jsize i = 0; i < env->GetArrayLength(array.Get()); ++i) {
        // LocalRef releases the element on each turn, so a long record does not fill the table of
        // local references.
        LocalRef<jstring> call(env, static_cast<jstring>(env->GetObjectArrayElement(array.Get(), i)));
        calls.push_back(Jni::ToUtf8(env, call.Get()));
    }
    return calls;
}

TEST(AndroidDialogs, EachShowCallsItsStaticMethodInOrderAndReturnsTheJavaId) {
    TakeDialogCalls();
    QBDialogPluginAndroid dialogs;
    const int first = dialogs.QBShowDialog("标题", "message");
    const int second = dialogs.QBShowDialogClose("", "视频广告未填充!", "关闭");
    const int third = dialogs.QBShowDialogOK("t", "m", "ok", "close");
    dialogs.QBDissmissDialog(second);
    // Only the distance between ids is checked, because the Java counter may have moved on in
    // earlier tests.
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(third, first + 2);
    EXPECT_EQ(TakeDialogCalls(),
              (Calls{"QBShowDialog(标题,message)", "QBShowDialogClose(,视频广告未填充!,关闭)",
                     "QBShowDialogOK(t,m,ok,close)", "QBDissmissDialog(" + std::to_string(second) + ")"}));
}

TEST(AndroidDialogs, PluginMadeOnTheMainThread_WorksFromANativeThread) {
    TakeDialogCalls();
    QBDialogPluginAndroid dialogs;
    // Starts below any valid id, so the check further down notices a call that never set it.
    int id = -1;
    // A JNIEnv belongs to one thread and local references do not cross threads, so the plug-in
    // cannot reuse the ones from its construction.
    std::thread worker([&] { id = dialogs.QBShowDialogClose("", "No RewardedVideo!", "close"); });
    worker.join();
    EXPECT_GE(id, 0);
    EXPECT_EQ(TakeDialogCalls(), Calls{"QBShowDialogClose(,No RewardedVideo!,close)"});
}

}  // namespace
