/*
 * Reads a built level's object tree and gathers who calls what by name. BoundCalls lists the calls
 * stored in component events and animation clips; BlockStarts joins those with the flowchart
 * commands, stored items and mini-games that start blocks. The place functions word a location in
 * one shared format for messages and graph labels. The results hold raw pointers into the scene,
 * so they must be dropped before the level is destroyed.
 */
#include "tools/leveltool/LevelWalk.h"

#include <functional>

#include "commands/CallMethodByName.h"
#include "commands/ContinueClickDownEventTrigger.h"
#include "commands/LongPressOrClickEventTrigger.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Slider.h"
#include "flow/Block.h"
#include "flow/Command.h"
#include "flow/Flowchart.h"
#include "flow/commands/Call.h"
#include "items/HitSecondTimeEvent.h"
#include "items/StoreItem.h"
#include "minigames/Level11Mgr.h"

namespace leveltool {

namespace {

// Goes on into the children of a match too, so nested objects with the same name are all found,
// parents first.
void Collect(engine::GameObject& object, const std::string& name, std::vector<engine::GameObject*>& out) {
    if (object.Name() == name) out.push_back(&object);
    for (const auto& child : object.Children()) Collect(*child, name, out);
}

// The data-bound events of a component, by field name: the lists of persistent calls that scene
// data fill.
struct NamedCallbacks {
    std::string field;
    // Borrowed from the component and valid only while that component lives.
    const engine::CallbackList* list = nullptr;
};

// The tests are separate ifs rather than an else chain, so a component that fits several types
// contributes the lists of each. A component with none of these events gives an empty result.
std::vector<NamedCallbacks> CallbackListsOf(const engine::Component& component) {
    std::vector<NamedCallbacks> lists;
    if (const auto* button = dynamic_cast<const engine::Button*>(&component))
        lists.push_back({"onClick", &button->onClick});
    if (const auto* slider = dynamic_cast<const engine::Slider*>(&component))
        lists.push_back({"onValueChanged", &slider->onValueChanged});
    // The entries have no field name of their own, so their position tells them apart: the first
    // is "triggers 0".
    if (const auto* trigger = dynamic_cast<const engine::EventTrigger*>(&component))
        for (std::size_t i = 0; i < trigger->triggers.size(); ++i)
            lists.push_back({"triggers " + std::to_string(i), &trigger->triggers[i].callback});
    if (const auto* hold = dynamic_cast<const game::ContinueClickDownEventTrigger*>(&component))
        lists.push_back({"onContinuePress", &hold->onContinuePress});
    if (const auto* press = dynamic_cast<const game::LongPressOrClickEventTrigger*>(&component)) {
        lists.push_back({"onLongPress", &press->onLongPress});
        lists.push_back({"onClick", &press->onClick});
    }
    if (const auto* hit = dynamic_cast<const game::HitSecondTimeEvent*>(&component))
        lists.push_back({"OnHitSecondTime", &hit->OnHitSecondTime});
    return lists;
}

// Blocks that the mini-games start by fixed names on their `Flowchart`, by component type; a
// level that embeds one must have them.
struct MiniGameBlocks {
    // Handed to IsA as the type name, so the spelling must match the reflected name exactly, odd
    // ones included.
    const char* type;
    std::vector<const char*> blocks;
};

const std::vector<MiniGameBlocks>& MiniGames() {
    // Built once, on the first call, and shared by reference afterwards.
    static const std::vector<MiniGameBlocks> games = {
        {"DaFeiJiComponent", {"win", "lose"}},
        {"LaoHuJiComponent", {"ys-showAni", "lose-zhadan-Ani"}},
        {"AvoidObstaclesComponet", {"lose"}},
        {"BaoHuGameComponet", {"lose", "Sw15_fsHide"}},
    };
    return games;
}

void ForEachObject(const engine::GameObject& object,
                   const std::function<void(const engine::GameObject&)>& visit) {
    visit(object);
    for (const auto& child : object.Children()) ForEachObject(*child, visit);
}

}  // namespace

std::string ObjectPath(const engine::GameObject& object) {
    // Grows from the object upwards by putting each parent's name in front: "Door", then
    // "Room/Door", then "Level1/Room/Door".
    std::string path = object.Name();
    for (const engine::GameObject* parent = object.Parent(); parent; parent = parent->Parent())
        path = parent->Name() + "/" + path;
    return path;
}

std::string BlockPlace(const flow::Block& block) {
    return ObjectPath(*block.GetGameObject()) + " (Flowchart): block \"" + block.blockName + "\"";
}

std::string CommandPlace(const flow::Command& command) {
    const flow::Block* block = command.ParentBlock();
    // A command without a parent block is still placed, by its object alone.
    const std::string where =
        block ? BlockPlace(*block) : ObjectPath(*command.GetGameObject()) + " (Flowchart)";
    return where + ": command " + std::to_string(command.CommandIndex()) + " (" + command.Type().name + ")";
}

std::vector<flow::Flowchart*> FlowchartsOf(const engine::GameObject& level) {
    std::vector<flow::Flowchart*> flowcharts;
    level.GetComponentsInChildren(flowcharts, true);
    return flowcharts;
}

// Searches all roots of the active scene, not just the level, so objects of the main scene can
// match as well. Names need not be unique; no match gives an empty list.
std::vector<engine::GameObject*> ObjectsNamed(const std::string& name) {
    std::vector<engine::GameObject*> found;
    for (const auto& root : engine::Scene::Active().Roots()) Collect(*root, name, found);
    return found;
}

// Collects starts from three sources in turn: commands in the level's blocks, calls bound in data,
// and components that start blocks by themselves. Block names are passed on unchecked, so a caller
// must look each one up with FindBlock and be ready for null. Duplicates are kept, since two
// commands that start the same block are two separate starts.
std::vector<BlockStart> BlockStarts(const engine::GameObject& level) {
    std::vector<BlockStart> starts;
    // Shared by the calls of ExecuteBlock. A null target or an object without a flowchart adds
    // nothing.
    const auto startOn = [&](const engine::GameObject* target, const std::string& blockName,
                             const std::string& by, const flow::Block* fromBlock) {
        if (!target) return;
        if (auto* flowchart = target->GetComponent<flow::Flowchart>())
            starts.push_back({blockName, flowchart, by, fromBlock});
    };
    for (flow::Flowchart* flowchart : FlowchartsOf(level)) {
        for (const auto& block : flowchart->Blocks()) {
            for (const auto& command : block->Commands()) {
                if (const auto* call = dynamic_cast<const flow::Call*>(command.Get())) {
                    // A Call with no target flowchart means a block of the flowchart it sits in.
                    flow::Flowchart* target = call->targetFlowchart ? call->targetFlowchart.Get() : flowchart;
                    starts.push_back({call->targetBlock, target, CommandPlace(*call), block.Get()});
                } else if (const auto* byName = dynamic_cast<const game::CallMethodByName*>(command.Get())) {
                    // A method name held in a variable is known only at run time, so nothing can
                    // be said about it here. The same goes for a block name held in a variable,
                    // below.
                    if (byName->methodName.Variable() || byName->methodName.Literal() != "ExecuteBlock")
                        continue;
                    if (byName->value.Variable()) continue;
                    std::vector<engine::GameObject*> targets;
                    // A direct reference wins over the name. By name, one command can reach
                    // several objects, and each that has a flowchart yields its own start.
                    if (byName->targetObject)
                        targets.push_back(byName->targetObject.Get());
                    else
                        targets = ObjectsNamed(byName->targetObjectName);
                    for (engine::GameObject* target : targets)
                        startOn(target, byName->value.Literal(), CommandPlace(*byName), block.Get());
                }
            }
        }
    }
    // These starts come from components and clips, not from a block, so fromBlock stays null and
    // the graph draws them from a separate node.
    for (const BoundCall& bound : BoundCalls(level)) {
        // The argument can hold other types; without a string there is no block name to start.
        const auto* name = std::get_if<std::string>(&bound.argument);
        if (!name || !bound.target) continue;
        if (bound.method == "ExecuteBlock") startOn(bound.target, *name, bound.place, nullptr);
        // A level manager starts blocks of the flowchart it holds.
        if (const auto* manager = bound.target->GetComponent<game::Level11Mgr>();
            manager && manager->Flowchart && bound.method == "BlockStartExecution")
            starts.push_back({*name, manager->Flowchart.Get(), bound.place, nullptr});
    }
    // The first flowchart found is taken as the one that holds the mini-game blocks. A level with
    // no flowchart gets no mini-game starts.
    const std::vector<flow::Flowchart*> flowcharts = FlowchartsOf(level);
    ForEachObject(level, [&](const engine::GameObject& object) {
        for (const auto& component : object.Components()) {
            // A collectable starts its block once the item is stored.
            if (const auto* store = dynamic_cast<const game::StoreItem*>(component.get());
                store && store->Flowchart && !store->BlockName.empty())
                starts.push_back({store->BlockName, store->Flowchart.Get(), ComponentPlace(*store), nullptr});
            // The level's own flowchart holds a mini-game's outcome blocks.
            for (const MiniGameBlocks& game : MiniGames())
                if (component->Type().IsA(game.type) && !flowcharts.empty())
                    for (const char* block : game.blocks)
                        starts.push_back({block, flowcharts.front(), ComponentPlace(*component), nullptr});
        }
    });
    return starts;
}

std::string ComponentPlace(const engine::Component& component) {
    return ObjectPath(*component.GetGameObject()) + " (" + component.Type().name + ")";
}

// Lists every persistent call of the events known to CallbackListsOf, then the clip events of each
// object's animators. A place reads like "Level1/Drawer (LongPressOrClickEventTrigger)
// onLongPress". The target of a persistent call can be null and is kept that way, so callers must
// test it before use.
std::vector<BoundCall> BoundCalls(const engine::GameObject& level) {
    std::vector<BoundCall> calls;
    ForEachObject(level, [&](const engine::GameObject& object) {
        for (const auto& component : object.Components())
            for (const NamedCallbacks& named : CallbackListsOf(*component))
                for (const engine::PersistentCall& call : named.list->persistentCalls)
                    calls.push_back({ComponentPlace(*component) + " " + named.field, call.target.Get(),
                                     call.method, call.argument});
        // Clip events call the animator's own object.
        std::vector<engine::Animator*> animators;
        object.GetComponents(animators);
        for (const engine::Animator* animator : animators) {
            // An animator without a controller has no states to look through.
            if (!animator->controller) continue;
            // Goes from layer to state to clip to event. A clip used by two states has its events
            // listed twice, under the same place text.
            for (const engine::AnimatorLayer& layer : animator->controller->Layers())
                for (const engine::AnimatorState& state : layer.states)
                    if (state.clip)
                        for (const engine::AnimationEvent& event : state.clip->Events())
                            calls.push_back(
                                {ComponentPlace(*animator) + " clip \"" + state.clip->Path() + "\"", &object,
                                 event.method, event.argument});
        }
    });
    return calls;
}

}  // namespace leveltool
