/*
 * Ends a dialog by emptying its handler before calling it, so a nested or repeated close finds
 * none.
 */
#include "sdk/facade/QBNativeDialog.h"

#include "sdk/facade/QBDialogManager.h"

namespace game {

void QBNativeDialog::onClose(bool b) {
    Handler handler = std::move(Handle);
    Handle = nullptr;
    if (handler) handler(b);
}

void QBNativeDialog::Destroy() {
    if (ID != -1) QBDialogManager::SP()->DissmissDialog(ID);
}

}  // namespace game
