// Frames with 500 objects driven by the game's motion commands at once: fifty flowcharts (as
// fifty busy levels would have) of ten blocks each, every block running one command on its own
// object: circling (CircleMove, which moves its target itself every frame), and the tween
// commands looping forever (MoveToBySpeed and RandomMove ping-pong, RotateBy restarting), so
// that completion calls arrive in every frame. Game logic only: headless frames, nothing drawn.
// The idle case is the same scene with every command still, the cost the commands add to.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "commands/CircleMove.h"
#include "commands/MoveToBySpeed.h"
#include "commands/RandomMove.h"
#include "commands/RotateBy.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "flow/Block.h"
#include "flow/Flowchart.h"
#include "support/AllocationCounter.h"
#include "support/TestWorld.h"

namespace {

constexpr int kObjects = 500;
constexpr int kPerFlowchart = 10;
constexpr float kFrame = 1.0f / 60.0f;

enum class Kind { Circle, Speed, Random, Rotate, Idle };

// A spread of speeds and sizes, so that legs end in different frames.
float Spread(int i) {
    return 1.0f + static_cast<float>(i % 7) * 0.25f;
}

void AddCommand(flow::Block& block, engine::GameObject& self, engine::GameObject& centre, Kind kind, int i) {
    const engine::Ref<engine::GameObject> me(&self);
    switch (kind) {
        case Kind::Idle:
        case Kind::Circle: {
            auto* circle = block.AddCommand<game::CircleMove>();
            circle->TargetTransform = self.GetTransform();
            circle->CenterGO = centre.GetTransform();
            circle->R = Spread(i);
            circle->Speed = 2.0f;
            circle->isCanMove = flow::BooleanSlot(kind == Kind::Circle);
            return;
        }
        case Kind::Speed: {
            auto* move = block.AddCommand<game::MoveToBySpeed>();
            move->_targetObject = flow::GameObjectSlot(me);
            move->_toPosition = flow::Vector3Slot(engine::Vector3(Spread(i), -Spread(i), 0.0f));
            move->_spped = flow::FloatSlot(3.0f * Spread(i));
            move->loopType = tween::Loop::PingPong;
            move->waitUntilFinished = false;
            return;
        }
        case Kind::Random: {
            auto* move = block.AddCommand<game::RandomMove>();
            move->_targetObject = flow::GameObjectSlot(me);
            move->Speed = flow::FloatSlot(2.0f * Spread(i));
            move->X_Min = flow::FloatSlot(-3.0f);
            move->X_Max = flow::FloatSlot(3.0f);
            move->Y_Min = flow::FloatSlot(-5.0f);
            move->Y_Max = flow::FloatSlot(5.0f);
            move->loopType = tween::Loop::PingPong;
            move->waitUntilFinished = false;
            return;
        }
        case Kind::Rotate: {
            auto* turn = block.AddCommand<game::RotateBy>();
            turn->_targetObject = flow::GameObjectSlot(me);
            turn->_offset = flow::Vector3Slot(engine::Vector3(0.0f, 0.0f, 1.0f));
            turn->_duration = flow::FloatSlot(0.5f * Spread(i));
            turn->loopType = tween::Loop::Restart;
            turn->waitUntilFinished = false;
            return;
        }
    }
}

// "M12": appended rather than added, which g++ 12 misreports under -Werror=restrict.
std::string Numbered(const char* prefix, int number) {
    std::string name = prefix;
    name += std::to_string(number);
    return name;
}

// Builds the objects, starts every block, and settles a second of frames before measuring.
void Build(Kind (*kindOf)(int)) {
    engine::Random::Seed(17);
    engine::GameObject* centre = engine::GameObject::Create("Centre");
    flow::Flowchart* flowchart = nullptr;
    for (int i = 0; i < kObjects; ++i) {
        if (i % kPerFlowchart == 0)
            flowchart = engine::GameObject::Create(Numbered("Level", i / kPerFlowchart))
                            ->AddComponent<flow::Flowchart>();
        engine::GameObject* object = engine::GameObject::Create(Numbered("M", i));
        flow::Block* block = flowchart->AddBlock(Numbered("Go", i));
        AddCommand(*block, *object, *centre, kindOf(i), i);
        flowchart->ExecuteBlock(block);
    }
    for (int frame = 0; frame < 60; ++frame) engine::FrameLoop::Step(kFrame);
}

void Measure(benchmark::State& state, Kind (*kindOf)(int)) {
    testing_support::TestWorld world;
    Build(kindOf);
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) engine::FrameLoop::Step(kFrame);
    state.counters["objects"] = kObjects;
    state.counters["allocs/frame"] = bench::AllocationsPerIteration(state, before);
}

void BM_MotionCommands500Idle(benchmark::State& state) {
    Measure(state, [](int) { return Kind::Idle; });
}
BENCHMARK(BM_MotionCommands500Idle)->Unit(benchmark::kMicrosecond);

void BM_MotionCommands500Circling(benchmark::State& state) {
    Measure(state, [](int) { return Kind::Circle; });
}
BENCHMARK(BM_MotionCommands500Circling)->Unit(benchmark::kMicrosecond);

void BM_MotionCommands500MoveToBySpeed(benchmark::State& state) {
    Measure(state, [](int) { return Kind::Speed; });
}
BENCHMARK(BM_MotionCommands500MoveToBySpeed)->Unit(benchmark::kMicrosecond);

// A quarter of each kind.
void BM_MotionCommands500Mixed(benchmark::State& state) {
    Measure(state, [](int i) { return static_cast<Kind>(i % 4); });
}
BENCHMARK(BM_MotionCommands500Mixed)->Unit(benchmark::kMicrosecond);

}  // namespace
