/*
 * Keeps two flags, hovered_ and pressed_, from pointer events and turns them into a tint on the
 * target graphic. The look itself is not stored: ShowLook works it out again from the flags and
 * the current interactability each time.
 */
#include "engine/ui/Selectable.h"

#include "engine/reflect/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

TB_REGISTER(Selectable, Component) {
    r.Field("interactable", &Selectable::interactable);
    r.Field("transition", &Selectable::transition);
    r.Field("targetGraphic", &Selectable::targetGraphic);
    r.Field("normalColor", &Selectable::normalColor);
    r.Field("highlightedColor", &Selectable::highlightedColor);
    r.Field("pressedColor", &Selectable::pressedColor);
    r.Field("disabledColor", &Selectable::disabledColor);
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ShowLook();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ShowLook();
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A press that begins while the control is blocked does not count, even if the control is
    // unblocked before release.
    pressed_ = IsInteractable();
    ShowLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ShowLook();
}

// Interactability can change without any pointer event (a canvas group, a flag).
void Selectable::Update() {
    ShowLook();
}

void Selectable::OnDisable() {
    hovered_ = pressed_ = false;
    ShowLook();
}

void Selectable::ShowLook() {
    Graphic* graphic = targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>();
    if (!graphic || transition != Transition::ColorTint) return;
    // Unlike IsInteractable this leaves out the enabled state, so a control being disabled can
    // return to its normal colour.
    const bool usable = interactable && CanvasGroup::AllowsInteraction(GetGameObject());
    // The order sets the priority. A press dragged off the control shows the normal colour until
    // the pointer comes back.
    graphic->SetTint(!usable                ? disabledColor
                     : pressed_ && hovered_ ? pressedColor
                     : hovered_             ? highlightedColor
                                            : normalColor);
}

}  // namespace engine
