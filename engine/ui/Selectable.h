// Base of the UI controls a pointer operates (buttons, sliders). A control is interactable
// when its own flag and every canvas group above it allow it; with the colour-tint
// transition its target graphic shows normal, highlighted, pressed and disabled looks.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/events/EventHandlers.h"
#include "engine/reflect/FieldCodecFwd.h"

namespace engine {

class Graphic;

enum class Transition { None = 0, ColorTint = 1 };
TB_ENUM_COUNT(Transition, 2);

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
    TB_COMPONENT(Selectable)
  public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    // The graphic that shows the looks; the graphic on this object when not set.
    Ref<Graphic> targetGraphic;
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsInteractable() const;

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    void Update() override;
    void OnDisable() override;

  protected:
    bool Pressed() const { return pressed_; }

  private:
    void ShowLook();

    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace engine
