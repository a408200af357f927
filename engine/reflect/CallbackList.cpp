#include "engine/reflect/CallbackList.h"

#include <algorithm>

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
    // One call copied at a time, by index: a call may change this list, and a hold trigger
    // invokes it every frame, so no copy of the whole list is made (short names allocate nothing).
    for (std::size_t i = 0; i < persistentCalls.size(); ++i) {
        const PersistentCall call = persistentCalls[i];
        GameObject* target = call.target.Get();
        if (!target) continue;
        const Arg& argument = std::holds_alternative<std::monostate>(call.argument) ? value : call.argument;
        if (SendMessage(target, call.method, argument) == 0)
            Log::Warning("No component on " + target->Name() + " takes the call " + call.method);
    }
    // By id: a listener removed by an earlier one is not called, one added waits for the next call.
    std::vector<int> ids;
    ids.reserve(listeners_.size());
    for (const auto& entry : listeners_) ids.push_back(entry.first);
    for (const int id : ids) {
        const auto found = std::find_if(listeners_.begin(), listeners_.end(),
                                        [id](const auto& entry) { return entry.first == id; });
        if (found == listeners_.end()) continue;
        // A copy: the listener may remove itself while it runs.
        const Listener listener = found->second;
        listener(value);
    }
}

}  // namespace engine
