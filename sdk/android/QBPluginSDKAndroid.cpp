/*
 * Starts the Java SDK and holds what the engine needs to talk to it. The constructor finds the SDK
 * class and keeps it globally; the later calls are static calls on that class. Inits that register
 * a listener create its proxy first, because the proxy's Java object is an argument. The other
 * objects the inits return are wrapped in plug-ins that take their own global references, so the
 * local ones may end with the method.
 */
#include "sdk/android/QBPluginSDKAndroid.h"

#include "sdk/android/QBADSListener.h"
#include "sdk/android/QBADSPluginAndroid.h"
#include "sdk/android/QBAnalysisPluginAndroid.h"
#include "sdk/android/QBOtherSDKPluginAndroid.h"
#include "sdk/android/QBPluginListenerAndroid.h"
#include "sdk/android/Utils.h"

namespace QBPluginSDK::Android {
namespace {

// Calls an init that takes one String and returns the native SDK's object for it.
LocalRef<> CallInitWithText(JNIEnv* env, jclass sdk, const char* name, const std::string& cfg) {
    LocalRef<jclass> stringClass(env, Jni::FindClass(env, "java/lang/String"));
    // The method is found by its parameter types alone, so the class it returns need not be named
    // here.
    jmethodID init = Jni::GetStaticMethodByParameters(env, sdk, name, {stringClass.Get()});
    LocalRef<jstring> javaCfg(env, Jni::NewString(env, cfg));
    const jvalue args[] = {JArg(javaCfg.Get())};
    LocalRef<> result(env, env->CallStaticObjectMethodA(sdk, init, args));
    Jni::ThrowIfPending(env);
    return result;
}

}  // namespace

QBPluginSDKAndroid::QBPluginSDKAndroid() {
    JNIEnv* env = Jni::RequireEnv();
    LocalRef<jclass> sdk(env, Jni::FindClass(env, Utils::QBPluginSDKClassName));
    m_QBPluginSDKJavaClass = GlobalRef<jclass>(env, sdk.Get());
}

// Defaulted here, where the included headers make the listener types complete, as std::unique_ptr
// requires to delete them.
QBPluginSDKAndroid::~QBPluginSDKAndroid() = default;

void QBPluginSDKAndroid::InitQBPluginListener() {
    JNIEnv* env = Jni::RequireEnv();
    // The member owns the proxy's global reference and so keeps the Java object alive after this
    // call. Calling the init again drops the engine's reference to the former proxy.
    m_QBPluginListenerAndroid = std::make_unique<QBPluginListenerAndroid>();
    // A descriptor needs slashes where a class name has dots: for a class a.b.C the result is
    // "(La/b/C;)V".
    const std::string signature = "(L" + Jni::SlashedName(Utils::QBPluginListenerClassName) + ";)V";
    jmethodID init =
        Jni::GetStaticMethod(env, m_QBPluginSDKJavaClass.Get(), "InitQBPluginListener", signature.c_str());
    const jvalue args[] = {JArg(m_QBPluginListenerAndroid->JavaObject())};
    env->CallStaticVoidMethodA(m_QBPluginSDKJavaClass.Get(), init, args);
    Jni::ThrowIfPending(env);
}

void QBPluginSDKAndroid::InitADS(const std::string& adsCfg, float scaleFactor) {
    JNIEnv* env = Jni::RequireEnv();
    // Stored before Java is called, so if InitAds throws, the new listener stays in place beside
    // the former plug-in.
    m_QBADSListener = std::make_unique<QBADSListener>();
    LocalRef<jclass> stringClass(env, Jni::FindClass(env, "java/lang/String"));
    LocalRef<jclass> floatType(env, Jni::FloatType(env));
    LocalRef<jclass> listenerClass(env, Jni::FindClass(env, Utils::QBADSListenerClassName));
    jmethodID init =
        Jni::GetStaticMethodByParameters(env, m_QBPluginSDKJavaClass.Get(), "InitAds",
                                         {stringClass.Get(), floatType.Get(), listenerClass.Get()});
    LocalRef<jstring> javaCfg(env, Jni::NewString(env, adsCfg));
    // The arguments follow the order of the parameter types given to the lookup above: text,
    // float, listener.
    const jvalue args[] = {JArg(javaCfg.Get()), JArg(static_cast<jfloat>(scaleFactor)),
                           JArg(m_QBADSListener->JavaObject())};
    LocalRef<> ads(env, env->CallStaticObjectMethodA(m_QBPluginSDKJavaClass.Get(), init, args));
    Jni::ThrowIfPending(env);
    // A plug-in is made even when Java returned null; its calls then do nothing. Plug-ins handed
    // out earlier share its static state and so switch to the new object too.
    m_QBADSPlugin = std::make_shared<QBADSPluginAndroid>(ads.Get());
}

void QBPluginSDKAndroid::InitAnalysis(const std::string& analysisCfg) {
    JNIEnv* env = Jni::RequireEnv();
    LocalRef<> analysis = CallInitWithText(env, m_QBPluginSDKJavaClass.Get(), "InitAnalysis", analysisCfg);
    // Reached only if the Java init did not throw; otherwise the former plug-in stays.
    m_QBAnalysisPlugin = std::make_shared<QBAnalysisPluginAndroid>(analysis.Get());
}

void QBPluginSDKAndroid::InitOtherSDK(const std::string& otherSDKCfg) {
    JNIEnv* env = Jni::RequireEnv();
    LocalRef<> otherSDK = CallInitWithText(env, m_QBPluginSDKJavaClass.Get(), "InitOtherSDK", otherSDKCfg);
    m_QBOtherSDKPlugin = std::make_shared<QBOtherSDKPluginAndroid>(otherSDK.Get());
}

// `name` must be a static Java method without parameters that returns void, since the descriptor
// is fixed.
void QBPluginSDKAndroid::CallStaticVoid(const char* name) {
    JNIEnv* env = Jni::RequireEnv();
    jmethodID method = Jni::GetStaticMethod(env, m_QBPluginSDKJavaClass.Get(), name, "()V");
    env->CallStaticVoidMethodA(m_QBPluginSDKJavaClass.Get(), method, nullptr);
    Jni::ThrowIfPending(env);
}

void QBPluginSDKAndroid::ExiteGame() {
    CallStaticVoid("ExiteGame");
}

void QBPluginSDKAndroid::AgreeUserAgreement() {
    CallStaticVoid("AgreeUserAgreement");
}

std::string QBPluginSDKAndroid::ChannelName() {
    JNIEnv* env = Jni::RequireEnv();
    jmethodID method =
        Jni::GetStaticMethod(env, m_QBPluginSDKJavaClass.Get(), "GetChannelName", "()Ljava/lang/String;");
    // Wrapping the result makes no JNI call, so it can come before the exception check; the text
    // is read only after that check.
    LocalRef<jstring> name(env, static_cast<jstring>(env->CallStaticObjectMethodA(
                                    m_QBPluginSDKJavaClass.Get(), method, nullptr)));
    Jni::ThrowIfPending(env);
    return Jni::ToUtf8(env, name.Get());
}

}  // namespace QBPluginSDK::Android
