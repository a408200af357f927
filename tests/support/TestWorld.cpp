/*
 * Resets the engine's global state before and after a test and drives its frame loop, so that a
 * test neither inherits a scene, input or time nor leaves one behind.
 */
#include "support/TestWorld.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/StandardHooks.h"
#include "engine/core/Tags.h"
#include "engine/core/Time.h"
#include "engine/events/EventSystem.h"
#include "engine/resources/Resources.h"
#include "support/TestPaths.h"

namespace testing_support {

TestWorld::TestWorld(const std::filesystem::path& assetRoot) {
    engine::Log::SetQuiet(true);
    engine::InstallStandardHooks();
    // Injected pointers, keys and the selected object must not leak from one test into the next.
    engine::EventSystem::Reset();
    engine::Scene::Reset();
    engine::FrameLoop::ResetTime();
    engine::Resources::SetRoot(assetRoot.empty() ? AssetsDir() : assetRoot);
    engine::Tags::LoadDeclared();
}

TestWorld::~TestWorld() {
    engine::EventSystem::Reset();
    engine::Scene::Reset();
    engine::FrameLoop::ResetTime();
}

void TestWorld::Step(int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i) engine::FrameLoop::Step(deltaTime);
}

void TestWorld::StepSeconds(float seconds, float deltaTime) {
    // The microsecond of slack absorbs rounding: 0.5 seconds at 1/60 ends after 30 frames, even if
    // the clock then stands just short of 0.5, instead of running a 31st.
    const double end = engine::Time::TimeSinceStart() + seconds - 1e-6;
    while (engine::Time::TimeSinceStart() < end) engine::FrameLoop::Step(deltaTime);
}

}  // namespace testing_support
