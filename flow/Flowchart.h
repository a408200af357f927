// A flowchart: typed variables by key and named blocks of commands, all components on the
// flowchart's own object. Blocks are started by name, by their event handlers or by commands.
// In scene data a flowchart is one component entry holding its variables and blocks (see
// flow/README.md).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "flow/Block.h"
#include "flow/Variable.h"

namespace flow {

class Flowchart : public engine::Component {
    TB_COMPONENT(Flowchart)
  public:
    // ---- Blocks
    const std::vector<engine::Ref<Block>>& Blocks() const { return blocks_; }
    Block* FindBlock(std::string_view name) const;
    // Starts the block at command `index`; false (and a warning) when it is missing, already
    // running, or the flowchart is not active. onComplete runs when the block finishes or is
    // stopped.
    bool ExecuteBlock(Block* block, int index = 0, std::function<void()> onComplete = {});
    bool ExecuteBlock(std::string_view name);
    // ExecuteBlock for data-bound events (a trigger's calls), registered as "ExecuteBlock".
    void ExecuteBlockByName(std::string name) { ExecuteBlock(name); }
    void StopBlock(std::string_view name);
    void StopAllBlocks();
    bool HasExecutingBlocks() const;
    // A new empty block (code-built flowcharts); names are unique, so null when taken.
    Block* AddBlock(std::string name);

    // ---- Variables
    const std::vector<engine::Ref<Variable>>& Variables() const { return variables_; }
    Variable* FindVariable(std::string_view key) const;
    // The variable of that key and type, or null: hold it to read and write the value later.
    template <class V>
    V* GetVariable(std::string_view key) const {
        return dynamic_cast<V*>(FindVariable(key));
    }
    // A new variable (code-built flowcharts); null when the key is taken.
    template <class V>
    V* AddVariable(std::string key, typename V::ValueType value = {}) {
        if (FindVariable(key)) return nullptr;
        V* variable = GetGameObject()->AddComponent<V>();
        variable->key = std::move(key);
        variable->value = std::move(value);
        variables_.emplace_back(variable);
        return variable;
    }

    // Typed reads and writes by key. A missing key (or one of another type) is logged; reads
    // then give the type's default and writes change nothing.
    bool GetBooleanVariable(std::string_view key) const;
    int GetIntegerVariable(std::string_view key) const;
    float GetFloatVariable(std::string_view key) const;
    std::string GetStringVariable(std::string_view key) const;
    engine::Vector3 GetVector3Variable(std::string_view key) const;
    void SetBooleanVariable(std::string_view key, bool value);
    void SetIntegerVariable(std::string_view key, int value);
    void SetFloatVariable(std::string_view key, float value);
    void SetStringVariable(std::string_view key, std::string value);
    void SetVector3Variable(std::string_view key, const engine::Vector3& value);

    void OnDisable() override;

  private:
    friend class FlowchartReader;

    template <class V>
    V* Typed(std::string_view key, const char* kind) const;

    std::vector<engine::Ref<Variable>> variables_;
    std::vector<engine::Ref<Block>> blocks_;
};

}  // namespace flow
