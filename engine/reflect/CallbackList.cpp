#include "engine/reflect/CallbackList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/Messages.h"

namespace engine {

int CallbackList::AddListener(Listener listener) {
    const int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void CallbackList::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void CallbackList::Invoke(const Arg& value) const {
    // Copies: a call may change this list (a panel closing removes its listeners).
    const std::vector<PersistentCall> calls = persistentCalls;
    for (const PersistentCall& call : calls) {
        GameObject* target = call.target.Get();
        if (!target) continue;
        const Arg& argument = std::holds_alternative<std::monostate>(call.argument) ? value : call.argument;
        if (SendMessage(target, call.method, argument) == 0)
            Log::Warning("No component on " + target->Name() + " takes the call " + call.method);
    }
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) listener(value);
}

}  // namespace engine
