/*
 * Shows and dismisses native dialogs through static Java methods. The constructor finds the class
 * and keeps a global reference, which the later calls use from whatever thread they run on. The
 * three show methods differ only in Java method name, descriptor and texts, and CallShow does the
 * work for them. Method ids are looked up again on each call.
 */
#include "sdk/android/QBDialogPluginAndroid.h"

#include <vector>

#include "BuildSettings.h"
#include "sdk/android/Jni.h"

namespace QBPluginSDK::Android {

// This string is built during static initialization, so no other file's static initializer may
// construct the plug-in.
const std::string QBDialogPluginAndroid::ClassName =
    std::string(build::kNativeDialogJavaPackage) + ".QBDialogManager";

QBDialogPluginAndroid::QBDialogPluginAndroid() {
    JNIEnv* env = Jni::RequireEnv();
    LocalRef<jclass> dialogs(env, Jni::FindClass(env, ClassName));
    m_DialogJavaClass = GlobalRef<jclass>(env, dialogs.Get());
}

// `signature` must list one String for each entry of `texts`, in the same order, and return an
// int: QBShowDialogOK passes four texts and names four Strings. JNI would not notice a mismatch in
// the argument array.
int QBDialogPluginAndroid::CallShow(const char* name, const char* signature,
                                    std::initializer_list<std::string> texts) {
    JNIEnv* env = Jni::RequireEnv();
    jmethodID show = Jni::GetStaticMethod(env, m_DialogJavaClass.Get(), name, signature);
    std::vector<LocalRef<jstring>> strings;
    std::vector<jvalue> args;
    strings.reserve(texts.size());
    for (const std::string& text : texts) {
        strings.emplace_back(env, Jni::NewString(env, text));
        args.push_back(JArg(strings.back().Get()));
    }
    const jint id = env->CallStaticIntMethodA(m_DialogJavaClass.Get(), show, args.data());
    // After a Java exception the returned id is meaningless, so this check comes before it is
    // handed out.
    Jni::ThrowIfPending(env);
    return static_cast<int>(id);
}

int QBDialogPluginAndroid::QBShowDialog(const std::string& title, const std::string& msg) {
    return CallShow("QBShowDialog", "(Ljava/lang/String;Ljava/lang/String;)I", {title, msg});
}

int QBDialogPluginAndroid::QBShowDialogClose(const std::string& title, const std::string& msg,
                                             const std::string& close) {
    return CallShow("QBShowDialogClose", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)I",
                    {title, msg, close});
}

int QBDialogPluginAndroid::QBShowDialogOK(const std::string& title, const std::string& msg,
                                          const std::string& ok, const std::string& close) {
    return CallShow("QBShowDialogOK",
                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)I",
                    {title, msg, ok, close});
}

void QBDialogPluginAndroid::QBDissmissDialog(int id) {
    JNIEnv* env = Jni::RequireEnv();
    jmethodID dismiss = Jni::GetStaticMethod(env, m_DialogJavaClass.Get(), "QBDissmissDialog", "(I)V");
    const jvalue args[] = {JArg(static_cast<jint>(id))};
    env->CallStaticVoidMethodA(m_DialogJavaClass.Get(), dismiss, args);
    Jni::ThrowIfPending(env);
}

}  // namespace QBPluginSDK::Android
