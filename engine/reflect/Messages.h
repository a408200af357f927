// Calls by name: a registered method on every component of an object that has it.
#pragma once

#include <string_view>

#include "engine/reflect/Arg.h"

namespace engine {

class GameObject;
class Component;

// Calls `method` on every component of `target` whose type registers it; silent when none
// does. A method without a parameter is called even when an argument is sent (it is ignored).
// Returns the number of components called.
int SendMessage(GameObject* target, std::string_view method, const Arg& argument = {});
// The same on one component; false when its type has no such method or the argument does not fit.
bool CallMethod(Component& component, std::string_view method, const Arg& argument = {});

}  // namespace engine
