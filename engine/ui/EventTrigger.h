// Binds pointer events on its object to persistent calls from scene data:
//   {"type": "EventTrigger", "triggers": [{"eventID": 4, "callback": [{"target": {"ref": "x"},
//    "method": "PointerUp"}]}]}
// eventID is an EventTriggerType value.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/events/EventHandlers.h"
#include "engine/reflect/CallbackList.h"
#include "engine/reflect/FieldCodecFwd.h"

namespace engine {

// References are enough here, so the full definitions stay out of this header.
class LoadContext;
class CloneMap;

// The numbers are what scene data stores, so an existing one cannot change without breaking saved
// scenes. 7 to 11 are unused; a new value outside the present ranges also needs a place in
// EnumValues below.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
};
template <>
struct EnumValues<EventTriggerType> {
    // The gap makes a plain count check unfit: 6 and 12 pass, 7 and 11 do not.
    static constexpr bool Has(int value) {
        return (value >= 0 && value <= 6) || (value >= 12 && value <= 14);
    }
    // This text has to name the same ranges that Has accepts.
    static std::string Values() { return "0 to 6 or 12 to 14"; }
};

struct EventTriggerEntry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    CallbackList callback;
};

// Implements each handler interface whatever its triggers hold, so an event with no matching entry
// can still arrive here and does nothing. Each override passes its own type to Run and ignores the
// event data.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
    TB_COMPONENT(EventTrigger)
  public:
    std::vector<EventTriggerEntry> triggers;

    void OnPointerEnter(PointerEventData&) override { Run(EventTriggerType::PointerEnter); }
    void OnPointerExit(PointerEventData&) override { Run(EventTriggerType::PointerExit); }
    void OnPointerDown(PointerEventData&) override { Run(EventTriggerType::PointerDown); }
    void OnPointerUp(PointerEventData&) override { Run(EventTriggerType::PointerUp); }
    void OnPointerClick(PointerEventData&) override { Run(EventTriggerType::PointerClick); }
    void OnInitializePotentialDrag(PointerEventData&) override {
        Run(EventTriggerType::InitializePotentialDrag);
    }
    void OnBeginDrag(PointerEventData&) override { Run(EventTriggerType::BeginDrag); }
    void OnDrag(PointerEventData&) override { Run(EventTriggerType::Drag); }
    void OnEndDrag(PointerEventData&) override { Run(EventTriggerType::EndDrag); }
    void OnDrop(PointerEventData&) override { Run(EventTriggerType::Drop); }

  private:
    void Run(EventTriggerType type);
};

// Must be declared before code that uses the codec for this type, as C++ requires a specialization
// to be seen before its first use.
template <>
struct FieldCodec<EventTriggerEntry, void> {
    static void Read(EventTriggerEntry& out, const nlohmann::json& value, LoadContext& context);
    static void Copy(EventTriggerEntry& to, const EventTriggerEntry& from, const CloneMap& map);
};

}  // namespace engine
