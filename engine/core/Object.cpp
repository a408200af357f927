/*
 * Backs object handles with one shared table of slots. Constructing an object claims a freed slot
 * or appends one and copies its generation; destroying it empties the slot and returns the index
 * for reuse. The table is a function-local static, so it exists as soon as the first object needs
 * it.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 is never used, so a zero index means "no object".
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);
    return slots;
}

std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

}  // namespace

Object::Object() {
    auto& slots = Slots();
    auto& free = FreeSlots();
    if (free.empty()) {
        handleIndex_ = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
    } else {
        handleIndex_ = free.back();
        free.pop_back();
    }
    slots[handleIndex_].object = this;
    handleGeneration_ = slots[handleIndex_].generation;
}

Object::~Object() {
    Slot& slot = Slots()[handleIndex_];
    slot.object = nullptr;
    // A handle taken at generation 1 now meets 2 and resolves to null, even after a new object
    // moves in.
    ++slot.generation;
    FreeSlots().push_back(handleIndex_);
}

namespace detail {

Object* ResolveHandle(std::uint32_t index, std::uint32_t generation) {
    const auto& slots = Slots();
    if (index >= slots.size()) return nullptr;
    const Slot& slot = slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

}  // namespace detail
}  // namespace engine
