// The game's side of the native dialogs: shows them through the platform's dialog plug-in,
// keeps each open dialog under the id the plug-in gave it, and hands the player's answer
// (the messages "OnSubmit" / "OnCancel" with the id, sent to this object by the native side)
// to the dialog's handler once.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "sdk/facade/QBNativeDialog.h"

namespace QBPluginSDK {
class QBDialogPlugin;
}

namespace game {

class QBDialogManager : public engine::Component {
    TB_COMPONENT(QBDialogManager)
  public:
    // The scene object the native side sends its answers to.
    static constexpr const char* kObjectName = "QBDialogManager";

    // Created with its own object on first use, kept across scene loads.
    static QBDialogManager* SP();
    // The plug-in the next SP() creation uses (null: the platform's own). For tests.
    static void UsePlugin(std::unique_ptr<QBPluginSDK::QBDialogPlugin> plugin);

    std::map<int, std::shared_ptr<QBNativeDialog>> _delegates;

    // No button texts / one button / two buttons.
    std::shared_ptr<QBNativeDialog> ShowDialog(const std::string& title, const std::string& msg,
                                               QBNativeDialog::Handler handle);
    std::shared_ptr<QBNativeDialog> ShowDialogClose(const std::string& title, const std::string& msg,
                                                    const std::string& close, QBNativeDialog::Handler handle);
    std::shared_ptr<QBNativeDialog> ShowDialogOK(const std::string& title, const std::string& msg,
                                                 const std::string& ok, const std::string& close,
                                                 QBNativeDialog::Handler handle);
    // Closes dialog `id` from the game side; its handler hears false.
    void DissmissDialog(int id);

    // Answers of the native side, the dialog id as decimal text.
    void OnSubmit(const std::string& idStr);
    void OnCancel(const std::string& idStr);

  private:
    std::shared_ptr<QBNativeDialog> Register(std::shared_ptr<QBNativeDialog> dialog, int id);
    void Answer(const std::string& idStr, bool submit);

    std::unique_ptr<QBPluginSDK::QBDialogPlugin> plugin_;
};

}  // namespace game
