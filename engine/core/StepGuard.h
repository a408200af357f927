// Runs one callback of a component (a life-cycle step, a contact, a delayed call) so that an
// exception from game code stops only that call: it is logged with the object, the component's
// type and the step, and the caller's loop goes on with the next component.
#pragma once

namespace engine {

class Component;

// Inside a catch block: "Door: Lamp.Update stopped on an exception: ...".
void LogStepException(const Component& component, const char* step);

// True when the call returned normally. The step's name is a plain C string, measured only when
// something is logged: this runs for every component in every frame.
template <class Call>
bool GuardStep(const Component& component, const char* step, Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        LogStepException(component, step);
        return false;
    }
}

}  // namespace engine
