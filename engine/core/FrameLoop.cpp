#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct HookEntry {
    int id = 0;
    FramePhase phase = FramePhase::Input;
    int order = 0;
    // On the heap, so a running hook stays where it is when the list grows under it.
    std::unique_ptr<FrameLoop::Hook> hook;
    bool removed = false;
};

std::vector<HookEntry>& Hooks() {
    static std::vector<HookEntry> hooks;
    return hooks;
}

int nextHookId = 1;
double fixedTime = 0.0;
// While a phase runs, the position of the hook being called: a hook may add or remove hooks,
// and none may then run twice or be skipped. Removed entries are erased after the pass.
bool runningHooks = false;
std::size_t runningIndex = 0;
bool removedWhileRunning = false;

void RunHooks(FramePhase phase) {
    auto& hooks = Hooks();
    runningHooks = true;
    for (runningIndex = 0; runningIndex < hooks.size(); ++runningIndex) {
        HookEntry& entry = hooks[runningIndex];
        if (entry.phase != phase || entry.removed || !*entry.hook) continue;
        try {
            (*entry.hook)();
        } catch (...) {
            Log::CurrentException("A frame hook");
        }
    }
    runningHooks = false;
    if (removedWhileRunning) {
        removedWhileRunning = false;
        std::erase_if(hooks, [](const HookEntry& e) { return e.removed; });
    }
}

}  // namespace

int FrameLoop::AddHook(FramePhase phase, Hook hook, int order) {
    auto& hooks = Hooks();
    const int id = nextHookId++;
    auto at = std::upper_bound(hooks.begin(), hooks.end(), order,
                               [](int value, const HookEntry& e) { return value < e.order; });
    if (runningHooks && static_cast<std::size_t>(at - hooks.begin()) <= runningIndex) ++runningIndex;
    hooks.insert(at, HookEntry{id, phase, order, std::make_unique<Hook>(std::move(hook))});
    return id;
}

void FrameLoop::RemoveHook(int id) {
    auto& hooks = Hooks();
    if (!runningHooks) {
        std::erase_if(hooks, [id](const HookEntry& e) { return e.id == id; });
        return;
    }
    for (HookEntry& entry : hooks) {
        if (entry.id != id) continue;
        entry.removed = true;
        removedWhileRunning = true;
    }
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
