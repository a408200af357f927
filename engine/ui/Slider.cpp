/*
 * Maps between a value in a range and a position along a track. A press or drag goes through
 * SetFromPointer to SetValue, which clamps, updates the visuals and notifies. UpdateVisuals goes
 * the other way, from the value to the anchors of the fill and the handle.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/events/PointerEventData.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"

namespace engine {

TB_REGISTER(Slider, Selectable) {
    r.Field("fillRect", &Slider::fillRect);
    r.Field("handleRect", &Slider::handleRect);
    r.Field("direction", &Slider::direction);
    r.Field("minValue", &Slider::minValue);
    r.Field("maxValue", &Slider::maxValue);
    r.Field("wholeNumbers", &Slider::wholeNumbers);
    r.Field("value", &Slider::value);
    r.Field("onValueChanged", &Slider::onValueChanged);
    r.Method("SetValue", &Slider::SetValue);
}

// The bounds are sorted first because std::clamp needs low not above high, so minValue may be the
// larger one.
float Slider::Clamp(float candidate) const {
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    candidate = std::clamp(candidate, low, high);
    return wholeNumbers ? std::round(candidate) : candidate;
}

void Slider::SetValue(float newValue) {
    const float clamped = Clamp(newValue);
    // Holding a drag on one spot, or pushing past the end, therefore does not notify again.
    if (clamped == value) return;
    value = clamped;
    UpdateVisuals();
    // Runs last, so listeners find the new value and visuals already in place.
    onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamp(newValue);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero; it counts as position 0.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Start() {
    UpdateVisuals();
}

void Slider::Update() {
    Selectable::Update();
    // Scene data and tweens may write value directly.
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    const float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        // At t 0.25 the fill spans 0 to 0.25 of its parent, or 0.75 to 1 when reversed. Anchors on
        // the other axis stay untouched.
        fill->anchorMin[axis] = reversed ? 1.0f - t : 0.0f;
        fill->anchorMax[axis] = reversed ? 1.0f : t;
    }
    if (RectTransform* handle = handleRect.Get())
        handle->anchorMin[axis] = handle->anchorMax[axis] = reversed ? 1.0f - t : t;
}

void Slider::SetFromPointer(const PointerEventData& data) {
    // The area the handle (or the fill) moves in is the track.
    const RectTransform* handle = handleRect.Get();
    const RectTransform* fill = fillRect.Get();
    // The parent is measured rather than the handle or fill, because those two move with the
    // value.
    const RectTransform* track = handle ? dynamic_cast<const RectTransform*>(handle->Parent())
                                 : fill ? dynamic_cast<const RectTransform*>(fill->Parent())
                                        : dynamic_cast<const RectTransform*>(GetTransform());
    Vector2 local;
    if (!track || !ScreenToLocal(*track, data.position, Canvas::UiWorldToScreen(), local)) return;
    const Rect area = track->GetRect();
    const bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const float length = vertical ? area.height : area.width;
    if (length <= 0.0f) return;
    // A point 50 units into a track of 200 gives 0.25. Points beyond the ends stick to 0 or 1, so
    // a drag may leave the track.
    float t = std::clamp(((vertical ? local.y - area.y : local.x - area.x)) / length, 0.0f, 1.0f);
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1.0f - t;
    // With t 0.25 a range from 0 to 10 gives 2.5, and one from 10 down to 0 gives 7.5.
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base call comes first so that the pressed state is set before listeners of the value
    // run.
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data);
}

// A slider moves from the first pixel, without waiting for the drag threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

}  // namespace engine
