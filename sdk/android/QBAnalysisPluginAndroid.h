// The analytics plug-in over the Java analytics object that InitAnalysis returned.
#pragma once

#include <jni.h>

#include "sdk/android/JniRef.h"
#include "sdk/plugin/QBAnalysisPlugin.h"

namespace QBPluginSDK::Android {

class QBAnalysisPluginAndroid : public QBAnalysisPlugin {
  public:
    // `analysisObject` may be null: then every call does nothing. One Java analytics
    // object at a time, shared by every instance.
    explicit QBAnalysisPluginAndroid(jobject analysisObject);

    // Parameters travel as a java.util.HashMap (texts as String, numbers as Double);
    // none or an empty map travel as null.
    void CustomEvent(const std::string& eventID, const AnalyticsParameters* parameters) override;
    void onBegin(const std::string& missionID) override;
    void onCompleted(const std::string& missionID) override;
    void onFaild(const std::string& missionID, const std::string& failedCause) override;

  private:
    struct JavaAnalysis {
        GlobalRef<> object;
        jmethodID customEvent = nullptr;
        jmethodID onBegin = nullptr;
        jmethodID onCompleted = nullptr;
        jmethodID onFaild = nullptr;
    };
    static JavaAnalysis m_QBAnalysisWrapper;

    static void CallWithTexts(jmethodID method, std::initializer_list<const std::string*> texts);
};

}  // namespace QBPluginSDK::Android
