/*
 * Loads, copies and runs lists that pair a pointer event with callbacks. Run is the single path
 * from the handler methods to the callbacks.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/reflect/Register.h"

namespace engine {

void FieldCodec<EventTriggerEntry, void>::Read(EventTriggerEntry& out, const nlohmann::json& value,
                                               LoadContext& context) {
    // Both keys are required; without them the error is reported and out keeps its earlier
    // contents.
    if (!value.is_object() || !value.contains("eventID") || !value.contains("callback")) {
        detail::WrongType(context, "an entry {\"eventID\": ..., \"callback\": [...]}", value);
        return;
    }
    FieldCodec<EventTriggerType>::Read(out.eventID, value["eventID"], context);
    FieldCodec<CallbackList>::Read(out.callback, value["callback"], context);
}

void FieldCodec<EventTriggerEntry, void>::Copy(EventTriggerEntry& to, const EventTriggerEntry& from,
                                               const CloneMap& map) {
    to.eventID = from.eventID;
    FieldCodec<CallbackList>::Copy(to.callback, from.callback, map);
}

TB_REGISTER(EventTrigger, Component) {
    r.Field("triggers", &EventTrigger::triggers);
}

void EventTrigger::Run(EventTriggerType type) {
    // Every matching entry runs, in list order. A callback must not add or remove triggers, as
    // that would invalidate this loop.
    for (const EventTriggerEntry& entry : triggers)
        if (entry.eventID == type) entry.callback.Invoke();
}

}  // namespace engine
