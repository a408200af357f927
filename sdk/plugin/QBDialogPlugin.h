// The native dialog plug-in: the platform's own dialogs. Each show call answers with the
// dialog's id; the player's choice comes back later as a message to the scene object
// "QBDialogManager" (method "OnSubmit" or "OnCancel", the id as decimal text).
#pragma once

#include <string>

namespace QBPluginSDK {

class QBDialogPlugin {
  public:
    virtual ~QBDialogPlugin() = default;
    virtual int QBShowDialog(const std::string& title, const std::string& msg) = 0;
    virtual int QBShowDialogClose(const std::string& title, const std::string& msg,
                                  const std::string& close) = 0;
    virtual int QBShowDialogOK(const std::string& title, const std::string& msg, const std::string& ok,
                               const std::string& close) = 0;
    virtual void QBDissmissDialog(int id) = 0;
};

}  // namespace QBPluginSDK
