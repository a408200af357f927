/*
 * Keeps one reusable list on which Execute stacks and unstacks its handlers.
 */
#include "engine/events/ExecuteEvents.h"

namespace engine {

std::vector<Ref<Component>>& ExecuteEvents::Scratch() {
    static std::vector<Ref<Component>> handlers;
    return handlers;
}

}  // namespace engine
