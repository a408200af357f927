// A data-bound event (button click, slider change, trigger): persistent calls read from
// scene data — target object, method, optional argument — plus listeners added in code.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/reflect/Arg.h"

namespace engine {

class GameObject;

struct PersistentCall {
    Ref<GameObject> target;
    std::string method;
    // Sent as it is; when empty, the value the event carries (a slider's value) is sent.
    Arg argument;
};

class CallbackList {
  public:
    using Listener = std::function<void(const Arg&)>;

    std::vector<PersistentCall> persistentCalls;

    int AddListener(Listener listener);
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(const Arg& value = {}) const;

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
