/*
 * Turns a flowchart's JSON entry into components on its object and links them to the flowchart.
 * Read opens a scope that publishes the current flowchart, then reads the variables before the
 * blocks, because value slots in handlers and commands look variables up by key while their fields
 * are read. A bad entry is reported with its place and skipped, so one load can report several
 * mistakes. Copy does the linking for a cloned object, translating each reference through the
 * clone map.
 */
#include "flow/FlowchartReader.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/JsonRead.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeInfo.h"
#include "flow/Command.h"
#include "flow/EventHandler.h"
#include "flow/Flowchart.h"

namespace flow {
namespace {

using nlohmann::json;

// Field readers receive only a value and the load context, so this is how a value slot reaches the
// flowchart whose variables it may name.
Flowchart* currentFlowchart = nullptr;

// Restores the place of error messages and the current flowchart when a read ends.
class ReadScope {
  public:
    ReadScope(Flowchart& flowchart, engine::LoadContext& context)
        : context_(context), place_(context.Place()), previous_(currentFlowchart) {
        currentFlowchart = &flowchart;
    }
    ~ReadScope() {
        // Being in the destructor, this also runs on the early returns in Read. Restoring the
        // previous pointer instead of null keeps an outer read working if reads are nested.
        context_.SetPlace(place_);
        currentFlowchart = previous_;
    }
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;
    const std::string& Place() const { return place_; }

  private:
    engine::LoadContext& context_;
    // A copy, because the context's own place is overwritten for each variable, block and command.
    std::string place_;
    Flowchart* previous_;
};

bool KeyIn(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Unknown keys are reported, but the caller still goes on to read the entry.
void CheckKeys(const json& entry, std::initializer_list<std::string_view> allowed, const char* what,
               engine::LoadContext& context) {
    for (const auto& [key, value] : entry.items())
        if (!KeyIn(key, allowed)) context.Error(std::string("unknown key \"") + key + "\" in " + what);
}

// A new component of the entry's "type" on the flowchart's object, which must be a `base`
// (named `what`, with its article in `aWhat`, in messages).
engine::Component* Create(Flowchart& flowchart, const json& entry, const char* base, const char* what,
                          const char* aWhat, engine::LoadContext& context) {
    // The order matters: contains comes before the lookup because operator[] on a const json
    // object requires the key to exist.
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
        context.Error(std::string(aWhat) + " needs a \"type\" string");
        return nullptr;
    }
    const std::string typeName = entry["type"].get<std::string>();
    const engine::TypeInfo* type = engine::TypeRegistry::Find(typeName);
    if (!type) {
        context.Error("unknown " + std::string(what) + " type \"" + typeName + "\"");
        return nullptr;
    }
    // This check is what makes the static_cast to EventHandler or Command in ReadBlock valid.
    if (!type->IsA(base)) {
        context.Error("\"" + typeName + "\" is not " + aWhat);
        return nullptr;
    }
    if (!type->create) {
        context.Error("\"" + typeName + "\" is abstract and cannot be added");
        return nullptr;
    }
    // All checks come before this call, so a rejected entry leaves no stray component on the
    // object.
    return flowchart.GetGameObject()->AddComponent(*type);
}

}  // namespace

void FlowchartReader::ReadVariables(Flowchart& flowchart, const json& list, const std::string& place,
                                    engine::LoadContext& context) {
    if (!list.is_array()) return context.Error("\"variables\" must be an array");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        // The index marks the place until the key is known to be readable; after that the key is
        // used.
        context.SetPlace(place + ": variable " + std::to_string(i));
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string() ||
            !entry.contains("key") || !entry["key"].is_string()) {
            context.Error("a variable needs a \"type\" and a \"key\" string");
            continue;
        }
        const std::string key = entry["key"].get<std::string>();
        const std::string kind = entry["type"].get<std::string>();
        context.SetPlace(place + ": variable \"" + key + "\"");
        CheckKeys(entry, {"type", "key", "value"}, "a variable", context);
        // Scene data uses the short kind, so "Float" looks up the registered type "FloatVariable".
        const engine::TypeInfo* type = engine::TypeRegistry::Find(kind + "Variable");
        if (!type || !type->IsA("Variable") || !type->create) {
            context.Error("unknown variable type \"" + kind +
                          "\" (Boolean, Integer, Float, String, Vector3, GameObject or Transform)");
            continue;
        }
        // FindVariable sees the variables read so far, so the first use of a key wins and a later
        // one is skipped without adding a component.
        if (flowchart.FindVariable(key)) {
            context.Error("the variable key \"" + key + "\" is used twice");
            continue;
        }
        auto* variable = static_cast<Variable*>(flowchart.GetGameObject()->AddComponent(*type));
        variable->key = key;
        // The value is optional; without it the new variable keeps its type's default.
        if (auto value = entry.find("value"); value != entry.end())
            type->FindField("value")->read(*variable, *value, context);
        flowchart.variables_.emplace_back(variable);
    }
}

void FlowchartReader::ReadBlock(Flowchart& flowchart, const json& entry, const std::string& place,
                                std::size_t index, engine::LoadContext& context) {
    context.SetPlace(place + ": block " + std::to_string(index));
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
        context.Error("a block needs a \"name\" string");
        return;
    }
    const std::string name = entry["name"].get<std::string>();
    const std::string blockPlace = place + ": block \"" + name + "\"";
    context.SetPlace(blockPlace);
    CheckKeys(entry, {"name", "eventHandler", "commands"}, "a block", context);
    // Checked before AddBlock, which returns null for a taken name; block is used below without a
    // null test.
    if (flowchart.FindBlock(name)) {
        context.Error("the block name \"" + name + "\" is used twice");
        return;
    }
    Block* block = flowchart.AddBlock(name);

    // A missing "eventHandler" and an explicit null both mean a block without a handler.
    if (auto handlerEntry = entry.find("eventHandler");
        handlerEntry != entry.end() && !handlerEntry->is_null()) {
        // Read leniently, just for the message; Create does the strict check of "type" and reports
        // it.
        const std::string typeName = engine::json_read::StringOr(*handlerEntry, "type", "");
        context.SetPlace(blockPlace + ": event handler (" + typeName + ")");
        if (engine::Component* handler = Create(flowchart, *handlerEntry, "EventHandler", "event handler",
                                                "an event handler", context)) {
            block->Attach(static_cast<EventHandler*>(handler));
            FlowchartReader::ReadFields(*handler, *handlerEntry, context);
        }
    }

    auto commands = entry.find("commands");
    if (commands == entry.end()) return;
    // The event handler step may have changed the place, so it is set back to the block before the
    // check of "commands".
    context.SetPlace(blockPlace);
    if (!commands->is_array()) return context.Error("\"commands\" must be an array");
    for (std::size_t i = 0; i < commands->size(); ++i) {
        const json& commandEntry = (*commands)[i];
        const std::string typeName = engine::json_read::StringOr(commandEntry, "type", "");
        context.SetPlace(blockPlace + ": command " + std::to_string(i) + " (" + typeName + ")");
        engine::Component* command =
            Create(flowchart, commandEntry, "Command", "command", "a command", context);
        // A failed command is left out and the rest move up. With three entries of which entry 1
        // is bad, the error names command 1 and the block gets two commands, from entries 0 and 2.
        if (!command) continue;
        block->Append(static_cast<Command*>(command));
        FlowchartReader::ReadFields(*command, commandEntry, context);
    }
}

Flowchart* FlowchartReader::Current() {
    return currentFlowchart;
}

// Goes through the keys in the data, not the type's fields, so a field that the data leaves out
// keeps its current value.
void FlowchartReader::ReadFields(engine::Component& component, const json& data, engine::LoadContext& context,
                                 std::initializer_list<std::string_view> skip) {
    const engine::TypeInfo& type = component.Type();
    for (const auto& [key, value] : data.items()) {
        if (key == "type" || KeyIn(key, skip)) continue;
        if (key == "enabled") {
            if (value.is_boolean())
                component.SetEnabled(value.get<bool>());
            else
                context.Error("\"enabled\" must be a boolean");
            continue;
        }
        // These keys belong to the type's custom reader, called below, so they are not unknown
        // fields.
        if (std::find(type.extraKeys.begin(), type.extraKeys.end(), key) != type.extraKeys.end()) continue;
        const engine::FieldInfo* field = type.FindField(key);
        if (!field) {
            context.Error("unknown field \"" + key + "\" of " + type.name);
            continue;
        }
        field->read(component, value, context);
    }
    // Runs after the loop, so a custom reader finds the plain fields already set. It gets the
    // whole entry, including the keys skipped above.
    if (type.customRead) type.customRead(component, data, context);
}

void FlowchartReader::Read(Flowchart& flowchart, const json& data, engine::LoadContext& context) {
    // An entry with neither key has nothing to do here, and it returns before the read-once check,
    // so data that changes just other settings of a filled flowchart raises no error.
    if (!data.is_object() || (!data.contains("variables") && !data.contains("blocks"))) return;
    ReadScope scope(flowchart, context);
    if (!flowchart.variables_.empty() || !flowchart.blocks_.empty()) {
        context.Error("a flowchart's variables and blocks are read once and cannot be overridden");
        return;
    }
    // Must come before the blocks: a slot such as {"variable": "Speed"} is resolved at once and
    // fails if that variable has not been created.
    if (auto variables = data.find("variables"); variables != data.end())
        ReadVariables(flowchart, *variables, scope.Place(), context);
    if (auto blocks = data.find("blocks"); blocks != data.end()) {
        // ReadVariables leaves the place at its last variable, so it is reset for the message
        // below.
        context.SetPlace(scope.Place());
        if (!blocks->is_array()) return context.Error("\"blocks\" must be an array");
        for (std::size_t i = 0; i < blocks->size(); ++i)
            ReadBlock(flowchart, (*blocks)[i], scope.Place(), i, context);
    }
}

// Adds no components: it expects the map to know the clones already, and rebuilds the lists in the
// original order.
void FlowchartReader::Copy(Flowchart& to, const Flowchart& from, const engine::CloneMap& map) {
    to.variables_.clear();
    for (const auto& variable : from.variables_) to.variables_.emplace_back(map.Remap(variable.Get()));
    to.blocks_.clear();
    for (const auto& original : from.blocks_) {
        Block* block = map.Remap(original.Get());
        if (!block) continue;
        to.blocks_.emplace_back(block);
        // Cleared first so that the list ends up with just the remapped commands, whatever it held
        // before.
        block->commands_.clear();
        for (const auto& command : original->commands_)
            block->commands_.emplace_back(map.Remap(command.Get()));
        block->eventHandler_ = map.Remap(original->eventHandler_.Get());
        // Comes last, once the new block's command list and handler are in place.
        block->Renumber();
    }
}

}  // namespace flow
