/*
 * Mouse callbacks and event system callbacks lead to the same Click and ShowHoverCursor. Each
 * tests useEventSystem, so only one set acts and a click is not raised twice.
 */
#include "flow/Clickable2D.h"

#include "engine/input/Cursor.h"
#include "engine/reflect/Register.h"
#include "engine/render/Texture.h"
#include "flow/EventDispatcher.h"
#include "flow/Events.h"

namespace flow {

TB_REGISTER(Clickable2D, engine::Component) {
    r.Field("clickEnabled", &Clickable2D::clickEnabled);
    r.Field("hoverCursor", &Clickable2D::hoverCursor);
    r.Field("useEventSystem", &Clickable2D::useEventSystem);
}

void Clickable2D::Click() {
    // Tested at the click itself, so clicks switched off while the pointer is already over the
    // object raise nothing.
    if (!clickEnabled) return;
    EventDispatcher::Instance().Raise(ObjectClickedEvent{this});
}

void Clickable2D::ShowHoverCursor(bool show) const {
    // Only showing depends on clickEnabled: a cursor shown before clicks were disabled is still
    // taken back on exit.
    if (!hoverCursor || (show && !clickEnabled)) return;
    engine::Cursor::SetCursor(show ? hoverCursor : nullptr);
}

void Clickable2D::OnMouseUpAsButton() {
    if (!useEventSystem) Click();
}

void Clickable2D::OnMouseEnter() {
    if (!useEventSystem) ShowHoverCursor(true);
}

void Clickable2D::OnMouseExit() {
    if (!useEventSystem) ShowHoverCursor(false);
}

void Clickable2D::OnPointerClick(engine::PointerEventData&) {
    if (useEventSystem) Click();
}

void Clickable2D::OnPointerEnter(engine::PointerEventData&) {
    if (useEventSystem) ShowHoverCursor(true);
}

void Clickable2D::OnPointerExit(engine::PointerEventData&) {
    if (useEventSystem) ShowHoverCursor(false);
}

}  // namespace flow
