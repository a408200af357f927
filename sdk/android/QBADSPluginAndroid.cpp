/*
 * Turns the plug-in's advert calls into calls on one Java object. The constructor looks up the
 * object's methods and stores them with a global reference in the static m_QBADSWarpper, which all
 * instances share. Calls that take a name go through CallWithName or AskWithName;
 * ForceUpdatePosition builds its own arguments because it also carries two integers. Each of them
 * checks for the Java object first.
 */
#include "sdk/android/QBADSPluginAndroid.h"

namespace QBPluginSDK::Android {

QBADSPluginAndroid::JavaAds QBADSPluginAndroid::m_QBADSWarpper;

// Everything is gathered in a local JavaAds first, so an exception during the lookups leaves the
// shared object and its method ids as they were.
QBADSPluginAndroid::QBADSPluginAndroid(jobject adsObject) {
    JavaAds ads;
    if (adsObject) {
        JNIEnv* env = Jni::RequireEnv();
        LocalRef<jclass> owner(env, env->GetObjectClass(adsObject));
        constexpr const char* kName = "(Ljava/lang/String;)V";
        constexpr const char* kQuestion = "(Ljava/lang/String;)Z";
        ads.create = Jni::GetMethod(env, owner.Get(), "Create", kName);
        ads.loadAds = Jni::GetMethod(env, owner.Get(), "LoadAds", kName);
        ads.showAds = Jni::GetMethod(env, owner.Get(), "ShowAds", kName);
        ads.hideAds = Jni::GetMethod(env, owner.Get(), "HideAds", kName);
        ads.adsIsReady = Jni::GetMethod(env, owner.Get(), "AdsIsReady", kQuestion);
        ads.forceUpdatePosition =
            Jni::GetMethod(env, owner.Get(), "ForceUpdatePosition", "(Ljava/lang/String;II)V");
        // Names are matched letter for letter against the Java class, so this spelling can change
        // only together with the Java method.
        ads.destory = Jni::GetMethod(env, owner.Get(), "Destory", kName);
        ads.isPermission = Jni::GetMethod(env, owner.Get(), "IsPermission", kQuestion);
        ads.object = GlobalRef<>(env, adsObject);
    }
    // The move releases the global reference held before. With a null `adsObject` it also clears
    // the shared state, which turns older instances into no-ops too.
    m_QBADSWarpper = std::move(ads);
}

// Callers read `method` from the shared state before this check; without an object the id is null,
// and returning here keeps it from reaching JNI.
void QBADSPluginAndroid::CallWithName(jmethodID method, const std::string& name) {
    if (!m_QBADSWarpper.object) return;
    JNIEnv* env = Jni::RequireEnv();
    LocalRef<jstring> javaName(env, Jni::NewString(env, name));
    const jvalue args[] = {JArg(javaName.Get())};
    env->CallVoidMethodA(m_QBADSWarpper.object.Get(), method, args);
    Jni::ThrowIfPending(env);
}

bool QBADSPluginAndroid::AskWithName(jmethodID method, const std::string& name) {
    if (!m_QBADSWarpper.object) return false;
    JNIEnv* env = Jni::RequireEnv();
    LocalRef<jstring> javaName(env, Jni::NewString(env, name));
    const jvalue args[] = {JArg(javaName.Get())};
    const jboolean answer = env->CallBooleanMethodA(m_QBADSWarpper.object.Get(), method, args);
    // The answer means nothing if Java threw, so the exception is checked before it is used.
    Jni::ThrowIfPending(env);
    return answer == JNI_TRUE;
}

void QBADSPluginAndroid::Create(const std::string& name) {
    CallWithName(m_QBADSWarpper.create, name);
}
void QBADSPluginAndroid::LoadAds(const std::string& name) {
    CallWithName(m_QBADSWarpper.loadAds, name);
}
void QBADSPluginAndroid::ShowAds(const std::string& name) {
    CallWithName(m_QBADSWarpper.showAds, name);
}
void QBADSPluginAndroid::HideAds(const std::string& name) {
    CallWithName(m_QBADSWarpper.hideAds, name);
}
void QBADSPluginAndroid::Destory(const std::string& name) {
    CallWithName(m_QBADSWarpper.destory, name);
}

bool QBADSPluginAndroid::AdsIsReady(const std::string& name) {
    return AskWithName(m_QBADSWarpper.adsIsReady, name);
}

bool QBADSPluginAndroid::IsPermission(const std::string& name) {
    return AskWithName(m_QBADSWarpper.isPermission, name);
}

void QBADSPluginAndroid::ForceUpdatePosition(const std::string& name, int x, int y) {
    if (!m_QBADSWarpper.object) return;
    JNIEnv* env = Jni::RequireEnv();
    LocalRef<jstring> javaName(env, Jni::NewString(env, name));
    // The order and the jint casts follow the descriptor "(Ljava/lang/String;II)V"; JNI does not
    // check the array against it.
    const jvalue args[] = {JArg(javaName.Get()), JArg(static_cast<jint>(x)), JArg(static_cast<jint>(y))};
    env->CallVoidMethodA(m_QBADSWarpper.object.Get(), m_QBADSWarpper.forceUpdatePosition, args);
    Jni::ThrowIfPending(env);
}

}  // namespace QBPluginSDK::Android
