/*
 * Passes a named method call with optional string data to one Java object. The constructor stores
 * that object and its method id in static state shared by all instances, and CustomMethod converts
 * the arguments and makes the call.
 */
#include "sdk/android/QBOtherSDKPluginAndroid.h"

namespace QBPluginSDK::Android {

QBOtherSDKPluginAndroid::JavaOtherSDK QBOtherSDKPluginAndroid::m_QBOtherSDKWrapper;

QBOtherSDKPluginAndroid::QBOtherSDKPluginAndroid(jobject otherSDKObject) {
    JavaOtherSDK otherSDK;
    if (otherSDKObject) {
        JNIEnv* env = Jni::RequireEnv();
        LocalRef<jclass> owner(env, env->GetObjectClass(otherSDKObject));
        otherSDK.customMethod = Jni::GetMethod(env, owner.Get(), "CustomMethod",
                                               "(Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)V");
        otherSDK.object = GlobalRef<>(env, otherSDKObject);
    }
    // Assigned last, so a failed lookup keeps the former object; a null argument clears it.
    m_QBOtherSDKWrapper = std::move(otherSDK);
}

void QBOtherSDKPluginAndroid::CustomMethod(const std::string& sdkName, const std::string& methodName,
                                           const std::optional<std::vector<std::string>>& methodData) {
    if (!m_QBOtherSDKWrapper.object) return;
    JNIEnv* env = Jni::RequireEnv();
    LocalRef<jstring> javaSdkName(env, Jni::NewString(env, sdkName));
    LocalRef<jstring> javaMethodName(env, Jni::NewString(env, methodName));
    LocalRef<jobjectArray> data;
    // Absent and empty data differ for Java: without a vector the array stays null, while an empty
    // vector gives a String[] of length 0.
    if (methodData) {
        LocalRef<jclass> stringClass(env, Jni::FindClass(env, "java/lang/String"));
        data = LocalRef<jobjectArray>(
            env, env->NewObjectArray(static_cast<jsize>(methodData->size()), stringClass.Get(), nullptr));
        Jni::ThrowIfPending(env);
        for (std::size_t i = 0; i < methodData->size(); ++i) {
            // The array keeps its own reference to the element, so the local one can go after each
            // pass and the number of live references does not grow with the data.
            LocalRef<jstring> item(env, Jni::NewString(env, (*methodData)[i]));
            env->SetObjectArrayElement(data.Get(), static_cast<jsize>(i), item.Get());
            Jni::ThrowIfPending(env);
        }
    }
    const jvalue args[] = {JArg(javaSdkName.Get()), JArg(javaMethodName.Get()), JArg(data.Get())};
    env->CallVoidMethodA(m_QBOtherSDKWrapper.object.Get(), m_QBOtherSDKWrapper.customMethod, args);
    Jni::ThrowIfPending(env);
}

}  // namespace QBPluginSDK::Android
