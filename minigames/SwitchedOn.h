// Whether an object and its parents below `top` are all switched on. While a scene is being
// built, components may wake before their children are active in the hierarchy, so that flag
// cannot tell yet which of them will be.
#pragma once

#include "engine/core/GameObject.h"

namespace game {

inline bool SwitchedOnUpTo(const engine::GameObject* object, const engine::GameObject* top) {
    for (; object && object != top; object = object->Parent())
        if (!object->ActiveSelf()) return false;
    return true;
}

}  // namespace game
