// A control that runs its onClick calls when tapped (pressed and released on it) while
// interactable.
#pragma once

#include "engine/reflect/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    TB_COMPONENT(Button)
  public:
    CallbackList onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
