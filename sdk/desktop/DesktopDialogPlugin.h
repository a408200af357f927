// The desktop's native dialogs: a stack of open dialogs that DesktopDialogOverlay draws as an
// in-game modal. A dialog the game asked for answers as a phone's plug-in does, with a message
// to "QBDialogManager" on the next frame; one the desktop SDK opens for itself (the exit
// dialog) answers its own callback. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/plugin/QBDialogPlugin.h"

namespace QBPluginSDK::Desktop {

// Empty button texts: that button is not shown. A dialog without buttons closes (cancelled)
// with a tap beside it.
struct DesktopDialog {
    int id = 0;
    std::string title;
    std::string msg;
    std::string ok;
    std::string close;
};

class DesktopDialogPlugin : public QBDialogPlugin {
  public:
    static constexpr const char* kAnswerObject = "QBDialogManager";

    int QBShowDialog(const std::string& title, const std::string& msg) override;
    int QBShowDialogClose(const std::string& title, const std::string& msg,
                          const std::string& close) override;
    int QBShowDialogOK(const std::string& title, const std::string& msg, const std::string& ok,
                       const std::string& close) override;
    // Closes without an answer: the game side does its own bookkeeping.
    void QBDissmissDialog(int id) override;

    // A dialog of the desktop SDK itself; `answer` gets true for ok, false for close.
    static int ShowOwn(DesktopDialog texts, std::function<void(bool)> answer);
    // The dialog on top (the latest still open).
    static std::optional<DesktopDialog> Top();
    static bool IsOpen(int id);
    // The player's choice on dialog `id`; the dialog closes. Unknown ids are ignored.
    static void Answer(int id, bool submit);
    // Closes every dialog without answers (a new run in the same process).
    static void CloseAll();

  private:
    static int Open(DesktopDialog texts, std::function<void(bool)> answer);
};

}  // namespace QBPluginSDK::Desktop
