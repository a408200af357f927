// Runs one callback of a component (a life-cycle step, a contact, a delayed call) so that an
// exception from game code stops only that call: it is logged with the object, the component's
// type and the step, and the caller's loop goes on with the next component.
#pragma once

#include <string_view>

namespace engine {

class Component;

// Inside a catch block: "Door: Lamp.Update stopped on an exception: ...".
void LogStepException(const Component& component, std::string_view step);

// True when the call returned normally.
template <class Call>
bool GuardStep(const Component& component, std::string_view step, Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        LogStepException(component, step);
        return false;
    }
}

}  // namespace engine
