/*
 * Makes components throw from life-cycle callbacks, wait conditions and coroutines, and checks
 * that each error is logged with its object while everything else goes on. CallbackThrower fails
 * in one chosen callback, and CallbackRecorders beside it, below it and on another root write to
 * the shared `calls` list. ConditionWaiter does the same for coroutines: one routine breaks and
 * Tick, on the same component, counts frames to show that it survived. Tests that loop over
 * several cases reset scene, list and log for each.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "support/TestWorld.h"

// Game code with a bug throws from a life-cycle callback: the error is logged with the object
// and the step, and every other component, the object's destruction and the frame go on.
namespace throwing_callbacks_test {

std::vector<std::string> calls;

class CallbackRecorder : public engine::Component {
    TB_COMPONENT(CallbackRecorder)
  public:
    std::string label = "r";
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};
TB_REGISTER(CallbackRecorder, engine::Component) {}

// Used on detached objects, where Awake has not run yet, so even the first recorded callback
// carries the given label.
void AddRecorder(engine::GameObject& object, std::string label) {
    object.AddComponent<CallbackRecorder>()->label = std::move(label);
}

class CallbackThrower : public engine::Component {
    TB_COMPONENT(CallbackThrower)
  public:
    std::string failIn;
    void Awake() override { Fail("Awake"); }
    void OnEnable() override { Fail("OnEnable"); }
    void OnDisable() override { Fail("OnDisable"); }
    void OnDestroy() override { Fail("OnDestroy"); }

  private:
    void Fail(const std::string& step) {
        if (step == failIn) throw std::runtime_error("broken " + step);
    }
};
TB_REGISTER(CallbackThrower, engine::Component) {}

using Calls = std::vector<std::string>;

class ThrowingCallbacks : public ::testing::Test {
  protected:
    void SetUp() override { calls.clear(); }
    testing_support::TestWorld world;
};

// Two roots put in at once; the first has the thrower before a recorder, and a child.
TEST_F(ThrowingCallbacks, EachLifeCycleStep_IsLoggedAndTheRestOfTheSceneGoesOn) {
    for (const char* step : {"Awake", "OnEnable", "OnDisable", "OnDestroy"}) {
        SCOPED_TRACE(step);
        engine::Scene::Reset();
        calls.clear();
        world.Log().Clear();

        auto broken = engine::GameObject::CreateDetached("Broken");
        // Added before the recorder on the same object, so the throwing callback comes first and
        // "r" shows that its neighbours still get theirs.
        broken->AddComponent<CallbackThrower>()->failIn = step;
        AddRecorder(*broken, "r");
        auto child = engine::GameObject::CreateDetached("Child");
        AddRecorder(*child, "k");
        // The parent is itself detached, so the child does not wake here but together with the
        // root, in AttachRoots.
        engine::Scene::Active().Attach(std::move(child), broken->GetTransform());
        auto second = engine::GameObject::CreateDetached("Second");
        AddRecorder(*second, "s");
        std::vector<std::unique_ptr<engine::GameObject>> roots;
        roots.push_back(std::move(broken));
        roots.push_back(std::move(second));

        EXPECT_NO_THROW(engine::Scene::Active().AttachRoots(std::move(roots)));
        engine::GameObject* object = engine::GameObject::Find("Broken");
        ASSERT_NE(object, nullptr);
        EXPECT_NO_THROW(object->SetActive(false));
        EXPECT_NO_THROW(object->SetActive(true));
        engine::GameObject::Destroy(object);
        EXPECT_NO_THROW(world.Step());

        // Attaching wakes and enables Broken, its child and then Second. SetActive off and on
        // gives one disable and one enable each for r and k, and destruction disables both before
        // it destroys either. The thrower records nothing, so the same list holds whichever step
        // fails, and Second is never disabled.
        EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable", "k.Awake", "k.OnEnable", "s.Awake", "s.OnEnable",
                                "r.OnDisable", "k.OnDisable", "r.OnEnable", "k.OnEnable", "r.OnDisable",
                                "k.OnDisable", "r.OnDestroy", "k.OnDestroy"}));
        EXPECT_EQ(engine::GameObject::Find("Broken"), nullptr) << "destroyed, not left as a zombie";
        EXPECT_EQ(engine::GameObject::Find("Child"), nullptr);
        EXPECT_EQ(engine::Scene::Active().LiveComponentCount(), 2u) << "Second's transform and recorder";
        EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, std::string("broken ") + step));
        // The log line starts its location with the object's name and a colon.
        EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, std::string("Broken: ")));
    }
}

class ConditionWaiter : public engine::Component {
    TB_COMPONENT(ConditionWaiter)
  public:
    bool armed = false;
    int asked = 0;
    int ticks = 0;
    engine::Routine WaitForBrokenCondition() {
        // Never returns true, so the wait can end just by throwing and "resumed" must not be
        // recorded.
        co_await engine::WaitUntil{[this] {
            ++asked;
            if (armed) throw std::runtime_error("broken condition");
            return false;
        }};
        calls.push_back("resumed");
    }
    // Throws either while it is being started or one frame later, when the engine resumes it. The
    // two reach the waiting caller by different paths.
    engine::Routine BrokenChild(bool atOnce) {
        if (!atOnce) co_await engine::NextFrame{};
        throw std::runtime_error("broken child");
    }
    engine::Routine Caller(bool atOnce) {
        co_await BrokenChild(atOnce);
        calls.push_back("caller went on");
    }
    // Counts once when started and once more in each frame after that, and never ends by itself.
    engine::Routine Tick() {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    }
};
TB_REGISTER(ConditionWaiter, engine::Component) {}

TEST_F(ThrowingCallbacks, AWaitUntilConditionThatThrows_StopsItsRoutineOnly) {
    auto* waiter = engine::GameObject::Create("W")->AddComponent<ConditionWaiter>();
    waiter->StartCoroutine(waiter->WaitForBrokenCondition());
    waiter->StartCoroutine(waiter->Tick());
    world.Step();
    waiter->armed = true;
    // Taken after the condition has been armed, so the first of the three frames asks once more
    // and throws, and the other two must not ask.
    const int askedBefore = waiter->asked;
    EXPECT_NO_THROW(world.Step(3));
    EXPECT_EQ(waiter->asked, askedBefore + 1) << "not asked again once it threw";
    EXPECT_TRUE(calls.empty());
    // One tick at the start, one in the first frame and three in the later ones.
    EXPECT_EQ(waiter->ticks, 5) << "the other routine went on";
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "broken condition"));
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "W"));
}

// A routine that throws ends, and so does every routine waiting for it, as a call would.
TEST_F(ThrowingCallbacks, ARoutineThatThrows_EndsItsCallerTooAndNamesItsObject) {
    for (const bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce ? "before its first wait" : "after a wait");
        engine::Scene::Reset();
        calls.clear();
        world.Log().Clear();
        auto* waiter = engine::GameObject::Create("W")->AddComponent<ConditionWaiter>();
        // With atOnce the child throws inside this very call, and the exception must not reach the
        // code that started the routine.
        EXPECT_NO_THROW(waiter->StartCoroutine(waiter->Caller(atOnce)));
        waiter->StartCoroutine(waiter->Tick());
        EXPECT_NO_THROW(world.Step(3));
        EXPECT_TRUE(calls.empty());
        // One tick at the start and one in each of the three frames.
        EXPECT_EQ(waiter->ticks, 4) << "the other routine went on";
        EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "W: ConditionWaiter.routine"));
        EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "broken child"));
    }
}

}  // namespace throwing_callbacks_test
