/*
 * Lets the base class carry out a drag step, then limits the resulting position to the configured
 * bounds.
 */
#include "items/Draggable2DCustom.h"

#include "engine/reflect/Register.h"

namespace game {

namespace {

float Clamp(float value, float low, float high) {
    // The upper test comes last, so with low 5 and high 2 a value of 3 becomes 5 and then 2.
    if (value <= low) value = low;
    if (value >= high) value = high;
    return value;
}

}  // namespace

TB_REGISTER(Draggable2DCustom, ItemDraggable2D) {
    r.Field("NeedLimit", &Draggable2DCustom::NeedLimit);
    r.Field("X_Min", &Draggable2DCustom::X_Min);
    r.Field("X_Max", &Draggable2DCustom::X_Max);
    r.Field("Y_Min", &Draggable2DCustom::Y_Min);
    r.Field("Y_Max", &Draggable2DCustom::Y_Max);
}

void Draggable2DCustom::StepDrag() {
    ItemDraggable2D::StepDrag();
    // A step that moved nothing (dragging off) must not send the object to an old position.
    if (!NeedLimit || !dragEnabled || !updatePosition) return;
    // A locked axis is left out, so an object placed beyond that axis's bounds is not pulled
    // inside.
    if (LockX) {
        newPosition.y = Clamp(newPosition.y, Y_Min, Y_Max);
    } else if (LockY) {
        newPosition.x = Clamp(newPosition.x, X_Min, X_Max);
    } else {
        newPosition.x = Clamp(newPosition.x, X_Min, X_Max);
        newPosition.y = Clamp(newPosition.y, Y_Min, Y_Max);
    }
    updatePosition = true;
}

}  // namespace game
