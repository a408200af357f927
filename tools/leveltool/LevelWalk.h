// What the level tool reads off a built level: its flowcharts, which block starts which, and the
// names by which commands and components reach objects and methods.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Arg.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace flow {
class Block;
class Command;
class Flowchart;
}  // namespace flow

namespace leveltool {

// "Level1/Door": the names from the root down.
std::string ObjectPath(const engine::GameObject& object);
// "Level1 (Flowchart): block \"DoorTapped\": command 2 (If)".
std::string CommandPlace(const flow::Command& command);
std::string BlockPlace(const flow::Block& block);
// "Level1/Drawer (LongPressOrClickEventTrigger)".
std::string ComponentPlace(const engine::Component& component);

std::vector<flow::Flowchart*> FlowchartsOf(const engine::GameObject& level);

// Every object of the running scene with that name, inactive ones included.
std::vector<engine::GameObject*> ObjectsNamed(const std::string& name);

// A way a block gets started other than its own event handler.
struct BlockStart {
    std::string blockName;
    flow::Flowchart* flowchart = nullptr;    // the flowchart whose block is meant
    std::string by;                          // where the start comes from, for messages and graphs
    const flow::Block* fromBlock = nullptr;  // the block that starts it, when a command does
};
std::vector<BlockStart> BlockStarts(const engine::GameObject& level);

// A call by name that data make: a persistent call of a data-bound event (a button's clicks, a
// trigger's calls) or an event of an animation clip that the level's animators play.
struct BoundCall {
    std::string place;
    const engine::GameObject* target = nullptr;  // null when the reference dangles
    std::string method;
    engine::Arg argument;
};
std::vector<BoundCall> BoundCalls(const engine::GameObject& level);

}  // namespace leveltool
