// Sending one event to the handler components of an object, or of the nearest parent that
// has one. Handlers may destroy or deactivate objects while being called: each is checked
// just before its call.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/events/EventHandlers.h"

namespace engine {

class ExecuteEvents {
  public:
    template <class Handler>
    static bool Handles(const GameObject* object) {
        if (!object || !object->ActiveInHierarchy()) return false;
        for (const auto& component : object->Components())
            if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return true;
        return false;
    }

    // Calls `method` on every live handler component of `object`; false when there was none.
    template <class Handler, class Data>
    static bool Execute(GameObject* object, void (Handler::*method)(Data&), Data& data) {
        if (!Handles<Handler>(object)) return false;
        std::vector<Ref<Component>>& handlers = Scratch();
        const std::size_t first = handlers.size();
        for (const auto& component : object->Components())
            if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled())
                handlers.emplace_back(component.get());
        for (std::size_t i = first; i < handlers.size(); ++i)
            if (Component* live = handlers[i].Get(); live && live->IsActiveAndEnabled())
                (dynamic_cast<Handler*>(live)->*method)(data);
        handlers.resize(first);
        return true;
    }

    // The object itself or its nearest parent with a handler of this kind, or null.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* current = object; current; current = current->Parent())
            if (Handles<Handler>(current)) return current;
        return nullptr;
    }

    // Sends to GetEventHandler(object); returns the object that handled it, or null.
    template <class Handler, class Data>
    static GameObject* ExecuteHierarchy(GameObject* object, void (Handler::*method)(Data&), Data& data) {
        GameObject* target = GetEventHandler<Handler>(object);
        if (target) Execute(target, method, data);
        return target;
    }

  private:
    // Shared by nested sends (a handler that sends another event).
    static std::vector<Ref<Component>>& Scratch();
};

}  // namespace engine
