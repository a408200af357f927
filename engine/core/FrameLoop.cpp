#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct HookEntry {
    int id = 0;
    FramePhase phase = FramePhase::Input;
    int order = 0;
    FrameLoop::Hook hook;
};

std::vector<HookEntry>& Hooks() {
    static std::vector<HookEntry> hooks;
    return hooks;
}

int nextHookId = 1;
double fixedTime = 0.0;

void RunHooks(FramePhase phase) {
    // Index loop: a hook may add or remove hooks.
    auto& hooks = Hooks();
    for (std::size_t i = 0; i < hooks.size(); ++i)
        if (hooks[i].phase == phase && hooks[i].hook) hooks[i].hook();
}

}  // namespace

int FrameLoop::AddHook(FramePhase phase, Hook hook, int order) {
    auto& hooks = Hooks();
    const int id = nextHookId++;
    HookEntry entry{id, phase, order, std::move(hook)};
    auto at = std::upper_bound(hooks.begin(), hooks.end(), entry,
                               [](const HookEntry& a, const HookEntry& b) { return a.order < b.order; });
    hooks.insert(at, std::move(entry));
    return id;
}

void FrameLoop::RemoveHook(int id) {
    std::erase_if(Hooks(), [id](const HookEntry& e) { return e.id == id; });
}

void FrameLoop::ResetTime() {
    Time::time_ = 0.0;
    Time::deltaTime_ = 0.0f;
    Time::frameCount_ = 0;
    fixedTime = 0.0;
}

void FrameLoop::Step(float deltaTime) {
    Scene& scene = Scene::Active();
    ++Time::frameCount_;
    Time::deltaTime_ = deltaTime;
    Time::time_ += deltaTime;

    RunHooks(FramePhase::Input);

    // Fixed steps catch up with game time; each sees the fixed delta as its delta time.
    while (fixedTime + Time::kFixedDeltaTime <= Time::time_ + 1e-9) {
        fixedTime += Time::kFixedDeltaTime;
        Time::deltaTime_ = Time::kFixedDeltaTime;
        scene.RunStarts();
        scene.FixedUpdate();
        RunHooks(FramePhase::AfterFixedStep);
    }
    Time::deltaTime_ = deltaTime;

    scene.RunStarts();
    scene.Update();
    scene.RunRoutines();
    scene.RunInvokes();
    RunHooks(FramePhase::AfterRoutines);
    scene.LateUpdate();
    RunHooks(FramePhase::Render);
    scene.RunEndOfFrameRoutines();
    scene.RunDestroys();
    RunHooks(FramePhase::EndOfFrame);
}

}  // namespace engine
