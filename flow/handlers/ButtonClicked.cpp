/*
 * Keeps at most one click listener between enable and disable, and runs the block on each click.
 */
#include "flow/handlers/ButtonClicked.h"

#include "engine/reflect/Register.h"
#include "flow/Menu.h"

namespace flow {

TB_REGISTER(ButtonClicked, EventHandler) {
    r.Field("targetButton", &ButtonClicked::targetButton);
}
FLOW_MENU(ButtonClicked, MenuKind::EventHandler, "UI", "Button Clicked",
          "Runs the block when the UI button is clicked.")

void ButtonClicked::OnEnable() {
    Listen(targetButton.Get());
}

void ButtonClicked::Listen(engine::Button* button) {
    // A second listener would run the block twice per click and overwrite the id needed to remove
    // the first.
    if (!button || listening_) return;
    listener_ = button->onClick.AddListener([this](const engine::Arg&) { ExecuteBlock(); });
    listening_ = button;
}

void ButtonClicked::OnDisable() {
    // Uses the button Listen stored, since targetButton may have changed since. If that button is
    // gone, there is nothing to remove.
    if (engine::Button* button = listening_.Get()) button->onClick.RemoveListener(listener_);
    listening_ = nullptr;
    listener_ = 0;
}

std::string ButtonClicked::GetSummary() const {
    return targetButton ? targetButton->Name() : "None";
}

}  // namespace flow
