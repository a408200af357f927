/*
 * Drives the Java double through static methods called over JNI. Each control obtains the thread's
 * JNIEnv, finds the class, looks up the method by name and signature, and makes the call. Java
 * exceptions are checked for after the lookup and again after the call. Local references are held
 * in LocalRef objects that must outlive the call using them.
 */
#include "JavaTestDouble.h"

#include <sstream>

#include "BuildSettings.h"
#include "sdk/android/Jni.h"
#include "sdk/android/JniRef.h"

namespace sdk_test {
namespace {

using QBPluginSDK::Android::JArg;
using QBPluginSDK::Android::Jni;
using QBPluginSDK::Android::LocalRef;

// The name is joined to the build's Java package with a dot, so callers pass only the simple class
// name.
LocalRef<jclass> DoubleClass(JNIEnv* env, const char* name) {
    return LocalRef<jclass>(env, Jni::FindClass(env, std::string(build::kNativeSdkJavaPackage) + "." + name));
}

jmethodID StaticMethod(JNIEnv* env, jclass owner, const char* name, const char* signature) {
    jmethodID method = env->GetStaticMethodID(owner, name, signature);
    // A failed lookup leaves a Java exception pending, and JNI does not allow a further call such
    // as the invocation while one is. The check therefore comes before the id is used.
    Jni::ThrowIfPending(env);
    return method;
}

// Calls a static method that returns a String; args may be null when it takes no parameters. The
// exception check precedes the conversion, because the result means nothing if Java threw.
std::string CallText(JNIEnv* env, jclass owner, jmethodID method, const jvalue* args) {
    LocalRef<jstring> text(env, static_cast<jstring>(env->CallStaticObjectMethodA(owner, method, args)));
    Jni::ThrowIfPending(env);
    return Jni::ToUtf8(env, text.Get());
}

}  // namespace

std::vector<std::string> TakeJavaCalls() {
    JNIEnv* env = Jni::RequireEnv();
    LocalRef<jclass> sdk = DoubleClass(env, "QBPluginSDK");
    const std::string text =
        CallText(env, sdk.Get(), StaticMethod(env, sdk.Get(), "TakeCalls", "()Ljava/lang/String;"), nullptr);
    std::vector<std::string> calls;
    std::istringstream lines(text);
    // The double returns its calls as one text with a line for each. Empty text gives an empty
    // vector, and a call containing a newline would come out as two entries.
    for (std::string line; std::getline(lines, line);) calls.push_back(line);
    return calls;
}

void SetJavaChannelName(const std::string& name) {
    JNIEnv* env = Jni::RequireEnv();
    LocalRef<jclass> sdk = DoubleClass(env, "QBPluginSDK");
    LocalRef<jstring> javaName(env, Jni::NewString(env, name));
    const jvalue args[] = {JArg(javaName.Get())};
    env->CallStaticVoidMethodA(sdk.Get(),
                               StaticMethod(env, sdk.Get(), "SetChannelName", "(Ljava/lang/String;)V"), args);
    Jni::ThrowIfPending(env);
}

void SetJavaInitsReturnNull(bool value) {
    JNIEnv* env = Jni::RequireEnv();
    LocalRef<jclass> sdk = DoubleClass(env, "QBPluginSDK");
    jvalue args[1];
    // jvalue is a union, so a boolean has to go into its z member to match the Z in the signature.
    args[0].z = value ? JNI_TRUE : JNI_FALSE;
    env->CallStaticVoidMethodA(sdk.Get(), StaticMethod(env, sdk.Get(), "SetInitsReturnNull", "(Z)V"), args);
    Jni::ThrowIfPending(env);
}

void SetJavaAdsAnswers(bool ready, bool permission) {
    JNIEnv* env = Jni::RequireEnv();
    LocalRef<jclass> ads = DoubleClass(env, "TestAds");
    jvalue args[2];
    args[0].z = ready ? JNI_TRUE : JNI_FALSE;
    args[1].z = permission ? JNI_TRUE : JNI_FALSE;
    env->CallStaticVoidMethodA(ads.Get(), StaticMethod(env, ads.Get(), "SetAnswers", "(ZZ)V"), args);
    Jni::ThrowIfPending(env);
}

std::string FireJavaAds(const std::string& method, const std::string& adsID, const std::string& text,
                        float amount, bool onWorker) {
    JNIEnv* env = Jni::RequireEnv();
    LocalRef<jclass> sdk = DoubleClass(env, "QBPluginSDK");
    LocalRef<jstring> javaMethod(env, Jni::NewString(env, method));
    LocalRef<jstring> javaID(env, Jni::NewString(env, adsID));
    LocalRef<jstring> javaText(env, Jni::NewString(env, text));
    // The order must follow the signature: three strings, the float (F), then the boolean (Z). The
    // last slot starts zeroed and is filled through z on the next line.
    jvalue args[] = {JArg(javaMethod.Get()), JArg(javaID.Get()), JArg(javaText.Get()), JArg(amount), {}};
    args[4].z = onWorker ? JNI_TRUE : JNI_FALSE;
    jmethodID fire =
        StaticMethod(env, sdk.Get(), "FireAds",
                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;FZ)Ljava/lang/String;");
    return CallText(env, sdk.Get(), fire, args);
}

// Works as FireJavaAds does, with two strings and the worker flag; the returned text is whatever
// the Java method hands back.
std::string FireJavaPluginCall(const std::string& tag, const std::string& data, bool onWorker) {
    JNIEnv* env = Jni::RequireEnv();
    LocalRef<jclass> sdk = DoubleClass(env, "QBPluginSDK");
    LocalRef<jstring> javaTag(env, Jni::NewString(env, tag));
    LocalRef<jstring> javaData(env, Jni::NewString(env, data));
    jvalue args[] = {JArg(javaTag.Get()), JArg(javaData.Get()), {}};
    args[2].z = onWorker ? JNI_TRUE : JNI_FALSE;
    jmethodID fire = StaticMethod(env, sdk.Get(), "FirePluginCall",
                                  "(Ljava/lang/String;Ljava/lang/String;Z)Ljava/lang/String;");
    return CallText(env, sdk.Get(), fire, args);
}

}  // namespace sdk_test
