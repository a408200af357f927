/*
 * Runs the onClick calls for a pointer click, dropping clicks while not interactable.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/Register.h"

namespace engine {

TB_REGISTER(Button, Selectable) {
    r.Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
