/*
 * Adds a lookup by name to the click handler, used only when the base start leaves no target
 * button and a name is given.
 */
#include "commands/ButtonClickedCustom.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"
#include "flow/Menu.h"

namespace game {

TB_REGISTER(ButtonClickedCustom, flow::ButtonClicked) {
    r.Field("mButtonName", &ButtonClickedCustom::mButtonName);
}
FLOW_MENU(ButtonClickedCustom, flow::MenuKind::EventHandler, "UI", "ButtonCustom Clicked",
          "The block will execute when the user clicks on the target UI button object.")

void ButtonClickedCustom::Start() {
    ButtonClicked::Start();
    if (targetButton || mButtonName.empty()) return;
    engine::GameObject* named = engine::GameObject::Find(mButtonName);
    engine::Button* button = named ? named->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    targetButton = button;
    // The base start ran before this button was known, so it needs its own Listen call.
    Listen(button);
}

}  // namespace game
