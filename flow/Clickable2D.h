// Makes an object with a 2D collider clickable: a click (press and release on it) raises the
// object-clicked event. Clicks come from the event system when useEventSystem is set, else
// from the engine's mouse callbacks on the collider.
#pragma once

#include "engine/core/Component.h"
#include "engine/events/EventHandlers.h"

namespace engine {
class Texture;
}

namespace flow {

class Clickable2D : public engine::Component,
                    public engine::IPointerClickHandler,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
    TB_COMPONENT(Clickable2D)
  public:
    bool clickEnabled = true;
    // Shown as the mouse cursor while the pointer is over the object.
    const engine::Texture* hoverCursor = nullptr;
    bool useEventSystem = false;

    void OnMouseUpAsButton() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

  protected:
    // Raises the object-clicked event when clicks are enabled.
    virtual void Click();
    void ShowHoverCursor(bool show) const;
};

}  // namespace flow
