// The native dialog plug-in on Android: static calls into the Java class QBDialogManager of
// the build's dialog package, which answers by a message to the scene object
// "QBDialogManager". The class is looked up once, on the thread that creates the plug-in.
#pragma once

#include <initializer_list>
#include <string>

#include "sdk/android/JniRef.h"
#include "sdk/plugin/QBDialogPlugin.h"

namespace QBPluginSDK::Android {

class QBDialogPluginAndroid : public QBDialogPlugin {
  public:
    static const std::string ClassName;

    // JavaException when there is no VM or no such class.
    QBDialogPluginAndroid();

    int QBShowDialog(const std::string& title, const std::string& msg) override;
    int QBShowDialogClose(const std::string& title, const std::string& msg,
                          const std::string& close) override;
    int QBShowDialogOK(const std::string& title, const std::string& msg, const std::string& ok,
                       const std::string& close) override;
    void QBDissmissDialog(int id) override;

  private:
    int CallShow(const char* name, const char* signature, std::initializer_list<std::string> texts);

    GlobalRef<jclass> m_DialogJavaClass;
};

}  // namespace QBPluginSDK::Android
