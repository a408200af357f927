/*
 * Checks coroutines and delayed calls by name, both of which belong to a component and run on game
 * time. Waiter leaves marks as its routines advance and counts its pings; tests move the clock in
 * small frames and look just before and just after something is due. Disabling the component or
 * its object drops whatever is pending, and enabling it again does not bring it back. EarlyStarter
 * repeats this for work begun in Awake, before OnEnable has run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "support/TestWorld.h"

namespace routines_test {

class Waiter : public engine::Component {
    TB_COMPONENT(Waiter)
  public:
    // Holds game times from WaitThenMark and negative markers from Nested, which cannot be
    // mistaken for a time.
    std::vector<float> marks;
    int pings = 0;
    void Ping() { ++pings; }

    engine::Routine WaitThenMark(float seconds) {
        co_await engine::WaitForSeconds{seconds};
        marks.push_back(engine::Time::time());
    }
    engine::Routine Nested() {
        marks.push_back(-1.0f);
        // Suspends Nested until the inner routine has finished; the inner one adds its own mark
        // first, so the order is -1, a time, -2, -3.
        co_await WaitThenMark(0.5f);
        marks.push_back(-2.0f);
        co_await engine::NextFrame{};
        marks.push_back(-3.0f);
    }
};

TB_REGISTER(Waiter, engine::Component) {
    r.Method("Ping", &Waiter::Ping);
}

class Routines : public ::testing::Test {
  protected:
    testing_support::TestWorld world;
    engine::GameObject* object = engine::GameObject::Create("W");
    Waiter* waiter = object->AddComponent<Waiter>();
};

TEST_F(Routines, WaitForSecondsResumesInGameTime) {
    waiter->StartCoroutine(waiter->WaitThenMark(1.5f));
    world.StepSeconds(1.4f, 0.1f);
    EXPECT_TRUE(waiter->marks.empty());
    // The second frame goes past the due time: there must still be a single mark, made at 1.5 and
    // not at 1.6.
    world.Step(2, 0.1f);
    ASSERT_EQ(waiter->marks.size(), 1u);
    EXPECT_NEAR(waiter->marks[0], 1.5f, 1e-4);
}

TEST_F(Routines, NestedRoutineContinuesItsCaller) {
    waiter->StartCoroutine(waiter->Nested());
    EXPECT_EQ(waiter->marks, std::vector<float>{-1.0f}) << "runs at once up to the first wait";
    world.StepSeconds(0.5f, 0.25f);
    // Two frames of 0.25 s end the inner wait. The caller goes on in that same frame, so -2 is
    // already there, while -3 needs one more frame.
    ASSERT_EQ(waiter->marks.size(), 3u);
    EXPECT_EQ(waiter->marks[2], -2.0f);
    world.Step(1, 0.25f);
    EXPECT_EQ(waiter->marks.back(), -3.0f);
}

TEST_F(Routines, StopWhenTheObjectIsDisabledOrDestroyed) {
    waiter->StartCoroutine(waiter->WaitThenMark(0.1f));
    object->SetActive(false);
    object->SetActive(true);
    world.StepSeconds(1.0f);
    EXPECT_TRUE(waiter->marks.empty()) << "a disabled object's routine does not come back";

    waiter->StartCoroutine(waiter->WaitThenMark(0.1f));
    engine::GameObject::Destroy(object);
    world.StepSeconds(1.0f);  // must not touch the freed component
}

TEST_F(Routines, InvokeCallsByNameAndIsDroppedOnDisable) {
    waiter->Invoke("Ping", 0.5f);
    EXPECT_TRUE(waiter->IsInvoking("Ping"));
    world.StepSeconds(0.4f, 0.1f);
    EXPECT_EQ(waiter->pings, 0);
    world.StepSeconds(0.2f, 0.1f);
    EXPECT_EQ(waiter->pings, 1);

    waiter->Invoke("Ping", 0.5f);
    // Disabling drops the pending call for good, so the count stays at 1 although the component is
    // enabled again at once.
    waiter->SetEnabled(false);
    waiter->SetEnabled(true);
    world.StepSeconds(1.0f, 0.1f);
    EXPECT_EQ(waiter->pings, 1);
    EXPECT_FALSE(waiter->IsInvoking("Ping"));
}

TEST_F(Routines, RepeatingInvokeAndCancel) {
    // The third argument is the interval between repeats. The next call would be due at 0.7, after
    // the 0.55 s that are stepped here.
    waiter->Invoke("Ping", 0.1f, 0.2f);
    world.StepSeconds(0.55f, 0.05f);
    EXPECT_EQ(waiter->pings, 3);  // at 0.1, 0.3, 0.5
    waiter->CancelInvoke("Ping");
    world.StepSeconds(1.0f, 0.05f);
    EXPECT_EQ(waiter->pings, 3);
}

// Starts a routine and a delayed call from Awake, as a manager that wakes with the scene does.
class EarlyStarter : public Waiter {
    TB_COMPONENT(EarlyStarter)
  public:
    bool deactivateInAwake = false;
    void Awake() override {
        StartCoroutine(WaitThenMark(0.2f));
        Invoke("Ping", 0.5f);
        if (deactivateInAwake) GetGameObject()->SetActive(false);
    }
};
TB_REGISTER(EarlyStarter, Waiter) {}

TEST_F(Routines, StartedFromAwake_RunLikeAnyOther) {
    auto* starter = engine::GameObject::Create("Early")->AddComponent<EarlyStarter>();
    EXPECT_TRUE(starter->IsInvoking("Ping"));
    world.StepSeconds(0.6f, 0.1f);
    ASSERT_EQ(starter->marks.size(), 1u);
    EXPECT_NEAR(starter->marks[0], 0.2f, 1e-4);
    EXPECT_EQ(starter->pings, 1);
}

TEST_F(Routines, StartedFromAnAwakeThatDeactivatesItsObject_AreDropped) {
    // Created detached so that the flag can be set before Awake runs, which happens in Attach.
    auto detached = engine::GameObject::CreateDetached("Early");
    auto* starter = detached->AddComponent<EarlyStarter>();
    starter->deactivateInAwake = true;
    engine::GameObject* early = engine::Scene::Active().Attach(std::move(detached));
    EXPECT_FALSE(starter->IsInvoking("Ping"));
    // Awake does not run a second time, so nothing starts the routine or the call again.
    early->SetActive(true);
    world.StepSeconds(1.0f, 0.1f);
    EXPECT_TRUE(starter->marks.empty());
    EXPECT_EQ(starter->pings, 0);
}

}  // namespace routines_test
