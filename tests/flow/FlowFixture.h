// Shared set-up for the flowchart tests: a fresh world, a flowchart on its own object, a few
// commands that record, hold or jump, and loading flowcharts from scene data.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "flow/Command.h"
#include "flow/Flowchart.h"
#include "support/TestWorld.h"

namespace flow_test {

constexpr float kFrame = 1.0f / 60.0f;

// What the recording commands saw, in order.
std::vector<std::string>& Trace();

// Appends its label to the trace and continues at once.
class Record : public flow::Command {
    TB_COMPONENT(Record)
  public:
    std::string label;
    void OnEnter() override;
};

// Appends its label and holds the block until Release is called.
class Hold : public flow::Command {
    TB_COMPONENT(Hold)
  public:
    std::string label;
    int stops = 0;
    void OnEnter() override;
    void OnStopExecuting() override { ++stops; }
    void Release() { Continue(); }
};

// Continues at a command index.
class JumpTo : public flow::Command {
    TB_COMPONENT(JumpTo)
  public:
    int target = 0;
    void OnEnter() override { Continue(target); }
};

class FlowTest : public ::testing::Test {
  protected:
    FlowTest() { Trace().clear(); }

    flow::Flowchart* MakeFlowchart(const std::string& name = "Flowchart") {
        return engine::GameObject::Create(name)->AddComponent<flow::Flowchart>();
    }
    static Record* AddRecord(flow::Block* block, const std::string& label) {
        Record* record = block->AddCommand<Record>();
        record->label = label;
        return record;
    }
    // Builds the objects of a scene document into the running scene; false on errors (logged).
    bool Load(const nlohmann::json& scene, const std::string& fileName = "test.scene.json");
    // The flowchart of the named object of a loaded scene.
    static flow::Flowchart* FlowchartOf(const std::string& objectName);
    void Frames(int count) { world.Step(count, kFrame); }
    // Steps until `done` holds (at most `limit` frames); the number of frames stepped.
    template <class F>
    int FramesUntil(F done, int limit = 10000) {
        int frames = 0;
        for (; !done() && frames < limit; ++frames) world.Step(1, kFrame);
        return frames;
    }
    const std::vector<std::string>& Seen() const { return Trace(); }

    testing_support::TestWorld world;
};

}  // namespace flow_test
