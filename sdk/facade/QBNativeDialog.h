// One request for a native dialog: its texts, the id the native side gave it (−1 until then)
// and the handler that hears the player's choice (true: confirmed; false: cancelled or
// dismissed).
#pragma once

#include <functional>
#include <string>

namespace game {

class QBNativeDialog {
  public:
    using Handler = std::function<void(bool)>;

    int ID = -1;
    std::string Title;
    std::string Msg;
    std::string Close;
    std::string Ok;
    Handler Handle;

    // Calls the handler once, then forgets it.
    void onClose(bool b);
    // Closes the dialog from the game side once the native side knows it.
    void Destroy();
};

}  // namespace game
