/*
 * Looks up blocks and variables by scanning lists of references, and puts the checks for starting
 * a block in one place. A start by name first finds the block and then goes through the pointer
 * overload, which tests ownership, active state and running state before handing over to the
 * block. The typed getters and setters share one lookup that logs a failure. Disabling the
 * component stops its blocks, which matches the refusal to start blocks while it is inactive.
 */
#include "flow/Flowchart.h"

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "flow/FlowchartReader.h"

namespace flow {

TB_REGISTER(Flowchart, engine::Component) {
    // The reader takes "variables" and "blocks" itself because they become separate components,
    // not plain fields. Copy then has to point a clone's lists at the cloned components.
    r.CustomRead(&FlowchartReader::Read, {"variables", "blocks"});
    r.CustomCopy(&FlowchartReader::Copy);
    r.Method("ExecuteBlock", &Flowchart::ExecuteBlockByName);
}

Block* Flowchart::FindBlock(std::string_view name) const {
    // Empty references are skipped, and names must match exactly, including case.
    for (const auto& block : blocks_)
        if (block && block->blockName == name) return block.Get();
    return nullptr;
}

// Each refusal returns before the block is touched, and onComplete is then dropped without being
// called.
bool Flowchart::ExecuteBlock(Block* block, int index, std::function<void()> onComplete) {
    if (!block) {
        engine::Log::Error("flowchart \"" + Name() + "\": no block to execute");
        return false;
    }
    // A flowchart's blocks are components of its own object, so comparing the two objects is
    // enough to detect a foreign block.
    if (block->GetGameObject() != GetGameObject()) {
        engine::Log::Error("flowchart \"" + Name() + "\": block \"" + block->blockName +
                           "\" belongs to another flowchart");
        return false;
    }
    if (!IsActiveAndEnabled()) {
        engine::Log::Warning("flowchart \"" + Name() + "\" is not active; block \"" + block->blockName +
                             "\" was not started");
        return false;
    }
    // A running block is not restarted or queued: a second start request while it runs returns
    // false, and the first run goes on.
    if (block->IsExecuting()) {
        engine::Log::Warning("block \"" + block->blockName + "\" of flowchart \"" + Name() +
                             "\" is already running and was not started again");
        return false;
    }
    return block->Execute(index, std::move(onComplete));
}

bool Flowchart::ExecuteBlock(std::string_view name) {
    Block* block = FindBlock(name);
    if (!block) {
        engine::Log::Error("flowchart \"" + Name() + "\" has no block \"" + std::string(name) + "\"");
        return false;
    }
    return ExecuteBlock(block);
}

void Flowchart::StopBlock(std::string_view name) {
    if (Block* block = FindBlock(name)) block->Stop();
}

void Flowchart::StopAllBlocks() {
    for (const auto& block : blocks_)
        if (block) block->Stop();
}

bool Flowchart::HasExecutingBlocks() const {
    for (const auto& block : blocks_)
        if (block && block->IsExecuting()) return true;
    return false;
}

Block* Flowchart::AddBlock(std::string name) {
    if (FindBlock(name)) return nullptr;
    // The name is free at this point, so a refused call leaves no extra component on the object.
    Block* block = GetGameObject()->AddComponent<Block>();
    block->blockName = std::move(name);
    blocks_.emplace_back(block);
    return block;
}

Variable* Flowchart::FindVariable(std::string_view key) const {
    for (const auto& variable : variables_)
        if (variable && variable->key == key) return variable.Get();
    return nullptr;
}

template <class V>
V* Flowchart::Typed(std::string_view key, const char* kind) const {
    // A missing key and a variable of another type both give null here, so they share one warning.
    V* variable = GetVariable<V>(key);
    if (!variable)
        engine::Log::Warning("flowchart \"" + Name() + "\" has no " + kind + " variable \"" +
                             std::string(key) + "\"");
    return variable;
}

bool Flowchart::GetBooleanVariable(std::string_view key) const {
    const auto* v = Typed<BooleanVariable>(key, "Boolean");
    return v ? v->value : false;
}

int Flowchart::GetIntegerVariable(std::string_view key) const {
    const auto* v = Typed<IntegerVariable>(key, "Integer");
    return v ? v->value : 0;
}

float Flowchart::GetFloatVariable(std::string_view key) const {
    const auto* v = Typed<FloatVariable>(key, "Float");
    return v ? v->value : 0.0f;
}

std::string Flowchart::GetStringVariable(std::string_view key) const {
    const auto* v = Typed<StringVariable>(key, "String");
    return v ? v->value : std::string();
}

engine::Vector3 Flowchart::GetVector3Variable(std::string_view key) const {
    const auto* v = Typed<Vector3Variable>(key, "Vector3");
    return v ? v->value : engine::Vector3(0.0f);
}

void Flowchart::SetBooleanVariable(std::string_view key, bool value) {
    // Setters do not create variables; code that needs a new key calls AddVariable first.
    if (auto* v = Typed<BooleanVariable>(key, "Boolean")) v->value = value;
}

void Flowchart::SetIntegerVariable(std::string_view key, int value) {
    if (auto* v = Typed<IntegerVariable>(key, "Integer")) v->value = value;
}

void Flowchart::SetFloatVariable(std::string_view key, float value) {
    if (auto* v = Typed<FloatVariable>(key, "Float")) v->value = value;
}

void Flowchart::SetStringVariable(std::string_view key, std::string value) {
    if (auto* v = Typed<StringVariable>(key, "String")) v->value = std::move(value);
}

void Flowchart::SetVector3Variable(std::string_view key, const engine::Vector3& value) {
    if (auto* v = Typed<Vector3Variable>(key, "Vector3")) v->value = value;
}

void Flowchart::OnDisable() {
    StopAllBlocks();
}

}  // namespace flow
