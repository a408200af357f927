/*
 * Runs a callback: the callable if there is one, otherwise the named method on a target that still
 * exists.
 */
#include "tween/Callback.h"

#include "engine/reflect/Messages.h"

namespace tween {

void Callback::Invoke() const {
    if (function) {
        function();
        return;
    }
    if (method.empty()) return;
    if (engine::GameObject* object = target.Get()) engine::SendMessage(object, method.View(), parameter);
}

}  // namespace tween
