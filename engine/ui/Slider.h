// A value between minValue and maxValue set by pressing or dragging along the control. The
// fill rectangle stretches to the value and the handle sits at it; SetValue (and a pointer)
// runs onValueChanged with the new value, SetValueWithoutNotify does not.
#pragma once

#include "engine/core/Object.h"
#include "engine/reflect/CallbackList.h"
#include "engine/reflect/FieldCodecFwd.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
TB_ENUM_COUNT(SliderDirection, 4);

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    TB_COMPONENT(Slider)
  public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // The value as scene data sets it; use SetValue in code.
    float value = 0.0f;
    CallbackList onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // The value as a fraction 0..1 of the range.
    float NormalizedValue() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void Start() override;
    void Update() override;

  private:
    float Clamp(float candidate) const;
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& data);
};

}  // namespace engine
