/*
 * Sends analytics events and mission progress to one Java object. As each instance is constructed,
 * it replaces the static m_QBAnalysisWrapper, so the object and its method ids are shared by all
 * instances. CustomEvent converts its parameters with NewParameterMap, while the mission calls
 * pass only strings and share CallWithTexts. Without a Java object these calls return before any
 * conversion.
 */
#include "sdk/android/QBAnalysisPluginAndroid.h"

#include <vector>

namespace QBPluginSDK::Android {
namespace {

// A new java.util.HashMap holding the parameters in the map's order.
LocalRef<> NewParameterMap(JNIEnv* env, const AnalyticsParameters& parameters) {
    LocalRef<jclass> hashMapClass(env, Jni::FindClass(env, "java/util/HashMap"));
    jmethodID constructor = Jni::GetMethod(env, hashMapClass.Get(), "<init>", "(I)V");
    jmethodID put = Jni::GetMethod(env, hashMapClass.Get(), "put",
                                   "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    LocalRef<jclass> doubleClass(env, Jni::FindClass(env, "java/lang/Double"));
    // Numbers are built from their text through Double's String constructor, so one whose text is
    // "3" arrives as the Double 3.0. Text that Java cannot parse raises a NumberFormatException,
    // caught by the check after the construction.
    jmethodID doubleFromText = Jni::GetMethod(env, doubleClass.Get(), "<init>", "(Ljava/lang/String;)V");

    // This is only a starting capacity; the HashMap grows by itself if it needs more room.
    const jvalue capacity[] = {JArg(static_cast<jint>(parameters.size()))};
    LocalRef<> map(env, env->NewObjectA(hashMapClass.Get(), constructor, capacity));
    Jni::ThrowIfPending(env);
    for (const auto& [key, value] : parameters) {
        // The references made for an entry are released at the end of its pass, so a large
        // parameter set does not fill the VM's local reference table. The HashMap keeps the key
        // and value alive by itself.
        LocalRef<jstring> javaKey(env, Jni::NewString(env, key));
        LocalRef<> javaValue;
        if (const auto* text = std::get_if<std::string>(&value)) {
            javaValue = LocalRef<>(env, Jni::NewString(env, *text));
        } else {
            LocalRef<jstring> numberText(env, Jni::NewString(env, AnalyticsValueText(value)));
            const jvalue args[] = {JArg(numberText.Get())};
            javaValue = LocalRef<>(env, env->NewObjectA(doubleClass.Get(), doubleFromText, args));
            Jni::ThrowIfPending(env);
        }
        const jvalue args[] = {JArg(javaKey.Get()), JArg(javaValue.Get())};
        // put returns the value formerly stored under the key, or null. It is held only so that a
        // returned reference is released as well.
        LocalRef<> previous(env, env->CallObjectMethodA(map.Get(), put, args));
        Jni::ThrowIfPending(env);
    }
    return map;
}

}  // namespace

QBAnalysisPluginAndroid::JavaAnalysis QBAnalysisPluginAndroid::m_QBAnalysisWrapper;

// The shared state is replaced in one move at the end: a failed lookup leaves the former object in
// use, while a null `analysisObject` drops it.
QBAnalysisPluginAndroid::QBAnalysisPluginAndroid(jobject analysisObject) {
    JavaAnalysis analysis;
    if (analysisObject) {
        JNIEnv* env = Jni::RequireEnv();
        LocalRef<jclass> owner(env, env->GetObjectClass(analysisObject));
        analysis.customEvent =
            Jni::GetMethod(env, owner.Get(), "CustomEvent", "(Ljava/lang/String;Ljava/util/HashMap;)V");
        analysis.onBegin = Jni::GetMethod(env, owner.Get(), "onBegin", "(Ljava/lang/String;)V");
        analysis.onCompleted = Jni::GetMethod(env, owner.Get(), "onCompleted", "(Ljava/lang/String;)V");
        analysis.onFaild =
            Jni::GetMethod(env, owner.Get(), "onFaild", "(Ljava/lang/String;Ljava/lang/String;)V");
        analysis.object = GlobalRef<>(env, analysisObject);
    }
    m_QBAnalysisWrapper = std::move(analysis);
}

void QBAnalysisPluginAndroid::CustomEvent(const std::string& eventID, const AnalyticsParameters* parameters) {
    if (!m_QBAnalysisWrapper.object) return;
    JNIEnv* env = Jni::RequireEnv();
    LocalRef<jstring> javaEventID(env, Jni::NewString(env, eventID));
    // The reference stays null unless there is at least one parameter, and that null is what Java
    // receives as the HashMap.
    LocalRef<> map;
    if (parameters && !parameters->empty()) map = NewParameterMap(env, *parameters);
    const jvalue args[] = {JArg(javaEventID.Get()), JArg(map.Get())};
    env->CallVoidMethodA(m_QBAnalysisWrapper.object.Get(), m_QBAnalysisWrapper.customEvent, args);
    Jni::ThrowIfPending(env);
}

// `texts` holds pointers to avoid copying the strings, so they must be non-null and stay alive
// during the call. Their number and order must match the descriptor with which `method` was looked
// up.
void QBAnalysisPluginAndroid::CallWithTexts(jmethodID method,
                                            std::initializer_list<const std::string*> texts) {
    if (!m_QBAnalysisWrapper.object) return;
    JNIEnv* env = Jni::RequireEnv();
    // The jvalue array holds bare handles; this vector owns the references and keeps them valid
    // until the Java call has returned.
    std::vector<LocalRef<jstring>> javaTexts;
    std::vector<jvalue> args;
    javaTexts.reserve(texts.size());
    for (const std::string* text : texts) {
        javaTexts.emplace_back(env, Jni::NewString(env, *text));
        args.push_back(JArg(javaTexts.back().Get()));
    }
    env->CallVoidMethodA(m_QBAnalysisWrapper.object.Get(), method, args.data());
    Jni::ThrowIfPending(env);
}

void QBAnalysisPluginAndroid::onBegin(const std::string& missionID) {
    CallWithTexts(m_QBAnalysisWrapper.onBegin, {&missionID});
}

void QBAnalysisPluginAndroid::onCompleted(const std::string& missionID) {
    CallWithTexts(m_QBAnalysisWrapper.onCompleted, {&missionID});
}

void QBAnalysisPluginAndroid::onFaild(const std::string& missionID, const std::string& failedCause) {
    CallWithTexts(m_QBAnalysisWrapper.onFaild, {&missionID, &failedCause});
}

}  // namespace QBPluginSDK::Android
