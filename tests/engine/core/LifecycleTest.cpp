/*
 * Pins down when the engine calls each life-cycle callback of a component, from creation through
 * frames to destruction, and what references, look-ups and errors do along the way. Recorder
 * writes "label.Callback" into the shared `calls` list; tests clear the list between phases and
 * compare what the next phase added. ImmediateDestroyer and Thrower disturb a frame from inside a
 * step, and Recorders on other objects show that the rest of the frame still ran. Frame length is
 * chosen with care: 0.02 s gives one FixedUpdate, 0.001 s gives none.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "support/TestWorld.h"

namespace lifecycle_test {

std::vector<std::string> calls;

class Recorder : public engine::Component {
    TB_COMPONENT(Recorder)
  public:
    // On an active object Awake and OnEnable run inside AddComponent, before a test can set
    // another label, so they are recorded under "r". Tests that relabel a Recorder clear `calls`
    // afterwards.
    std::string label = "r";
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void Update() override { calls.push_back(label + ".Update"); }
    void LateUpdate() override { calls.push_back(label + ".LateUpdate"); }
    void FixedUpdate() override { calls.push_back(label + ".FixedUpdate"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};

TB_REGISTER(Recorder, engine::Component) {
    r.Field("label", &Recorder::label);
}

// Destroys its target at once from its Update, as a physics or tool callback may.
class ImmediateDestroyer : public engine::Component {
    TB_COMPONENT(ImmediateDestroyer)
  public:
    engine::Ref<engine::GameObject> target;
    void Update() override {
        // A Ref to a destroyed object tests empty, so later frames do not destroy the target a
        // second time.
        if (target) engine::Scene::Active().DestroyImmediate(target);
    }
};
TB_REGISTER(ImmediateDestroyer, engine::Component) {}

// Throws from the step named in `failIn`, as game code with a bug may.
class Thrower : public engine::Component {
    TB_COMPONENT(Thrower)
  public:
    std::string failIn;
    void Start() override { Fail("Start"); }
    void Update() override { Fail("Update"); }
    void LateUpdate() override { Fail("LateUpdate"); }
    void FixedUpdate() override { Fail("FixedUpdate"); }
    void Later() { Fail("Later"); }

  private:
    // Throws just for the step that equals failIn, so one class can serve each pass of a loop over
    // step names.
    void Fail(const std::string& step) {
        if (step == failIn) throw std::runtime_error("broken " + step);
    }
};
TB_REGISTER(Thrower, engine::Component) {
    // Registering the method is what lets Invoke find it by its name.
    r.Method("Later", &Thrower::Later);
}

using Calls = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
  protected:
    void SetUp() override { calls.clear(); }
    testing_support::TestWorld world;
};

TEST_F(Lifecycle, ActiveObjectRunsTheUsualOrder) {
    auto* object = engine::GameObject::Create("A");
    object->AddComponent<Recorder>();
    EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable"}));
    calls.clear();
    // 1/50 s: exactly one fixed step in the first frame.
    world.Step(1, 0.02f);
    EXPECT_EQ(calls, (Calls{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    calls.clear();
    engine::GameObject::Destroy(object);
    EXPECT_TRUE(calls.empty()) << "destruction waits for the end of the frame";
    world.Step(1, 0.001f);
    // The object still gets its Update and LateUpdate in the frame that destroys it; OnDisable and
    // OnDestroy follow at the end of that frame.
    EXPECT_EQ(calls, (Calls{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(Lifecycle, InactiveAtCreationIsNotAwakeUntilActivated) {
    auto* object = engine::GameObject::Create("A");
    // Deactivated before the component is added, so AddComponent must hold back Awake and
    // OnEnable.
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>();
    world.Step();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(recorder->IsActiveAndEnabled());

    object->SetActive(true);
    EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable"}));
    calls.clear();
    object->SetActive(false);
    object->SetActive(true);
    // Switching off and on again repeats just the OnDisable and OnEnable pair.
    EXPECT_EQ(calls, (Calls{"r.OnDisable", "r.OnEnable"})) << "Awake runs once";
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheSubtreeAndReactivationEnablesIt) {
    auto* parent = engine::GameObject::Create("Parent");
    auto* child = engine::GameObject::Create("Child", parent->GetTransform());
    child->AddComponent<Recorder>()->label = "child";
    calls.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag is untouched by its parent. That is how it comes back by itself when
    // the parent is activated again, with no call on the child.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_EQ(calls, (Calls{"child.OnDisable"}));
    calls.clear();
    parent->SetActive(true);
    EXPECT_EQ(calls, (Calls{"child.OnEnable"}));
}

TEST_F(Lifecycle, StartRunsBeforeTheFirstUpdateOnlyOnce) {
    auto* object = engine::GameObject::Create("A");
    object->AddComponent<Recorder>();
    world.Step(3, 0.001f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.Start"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.Update"), 3);
}

// The component is disabled while its object is still inactive. Activating the object then wakes
// it, but OnEnable, Start and the frame steps all need the component itself to be enabled.
TEST_F(Lifecycle, DisabledComponentIsAwakeButNotUpdated) {
    auto* object = engine::GameObject::Create("A");
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    object->SetActive(true);
    world.Step(1, 0.001f);
    EXPECT_EQ(calls, (Calls{"r.Awake"}));
}

TEST_F(Lifecycle, RefToDestroyedObjectTestsEmpty) {
    auto* object = engine::GameObject::Create("A");
    auto* recorder = object->AddComponent<Recorder>();
    engine::Ref<engine::GameObject> objectRef = object;
    engine::Ref<Recorder> componentRef = recorder;
    engine::GameObject::Destroy(object);
    EXPECT_TRUE(objectRef) << "still there until the end of the frame";
    world.Step();
    EXPECT_FALSE(objectRef);
    // The component goes together with its object, so a Ref to either one tests empty.
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(componentRef.Get(), nullptr);
    // A new object in the freed slot is not mistaken for the old one.
    engine::GameObject::Create("B");
    EXPECT_FALSE(objectRef);
}

TEST_F(Lifecycle, DestroyingAComponentKeepsItsObject) {
    auto* object = engine::GameObject::Create("A");
    auto* recorder = object->AddComponent<Recorder>();
    // Destroy also takes a single component. After the frame the look-up for it gives null while
    // the object can still be found by name.
    engine::GameObject::Destroy(recorder);
    world.Step(1, 0.001f);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("A"), object);
}

TEST_F(Lifecycle, FindSeesActiveObjectsOnly) {
    auto* object = engine::GameObject::Create("Door");
    EXPECT_EQ(engine::GameObject::Find("Door"), object);
    object->SetActive(false);
    EXPECT_EQ(engine::GameObject::Find("Door"), nullptr);
}

TEST_F(Lifecycle, TagLookUpsFailForUndeclaredOrEmptyTags) {
    auto* object = engine::GameObject::Create("Ship");
    EXPECT_TRUE(object->SetTag("Player"));
    EXPECT_FALSE(object->SetTag("NoSuchTag"));
    // The refused tag must leave the earlier one in place.
    EXPECT_TRUE(object->CompareTag("Player"));
    std::vector<engine::GameObject*> found;
    EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("Player", found));
    EXPECT_EQ(found, std::vector<engine::GameObject*>{object});
    // The result tells a usable tag from an undeclared or empty one. The failed look-ups also
    // leave an error in the log that names the tag.
    EXPECT_FALSE(engine::GameObject::FindGameObjectsWithTag("NoSuchTag", found));
    EXPECT_FALSE(engine::GameObject::FindGameObjectsWithTag("", found));
    EXPECT_EQ(engine::GameObject::FindWithTag("NoSuchTag"), nullptr);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "NoSuchTag"));
}

TEST_F(Lifecycle, ObjectDestroyedAtOnceDuringUpdate_LeavesTheOthersUpdatedOnce) {
    auto* destroyer = engine::GameObject::Create("A")->AddComponent<ImmediateDestroyer>();
    auto* doomed = engine::GameObject::Create("B");
    doomed->AddComponent<Recorder>()->label = "b";
    engine::GameObject::Create("C")->AddComponent<Recorder>()->label = "c";
    // This first frame gets Start out of the way while the destroyer has no target yet, so the
    // next one records frame steps and destruction alone.
    world.Step(1, 0.001f);
    calls.clear();
    destroyer->target = doomed;
    world.Step(1, 0.001f);
    // A updates first and destroys B before B's turn. B's OnDisable and OnDestroy therefore run in
    // the middle of the pass with no b.Update, and C, next in line, is neither skipped nor updated
    // twice.
    EXPECT_EQ(calls, (Calls{"b.OnDisable", "b.OnDestroy", "c.Update", "c.LateUpdate"}));
}

// An exception in one component's step is logged with where it happened; it does not leave the
// frame, and every other component still runs that step.
TEST_F(Lifecycle, ExceptionInAStep_IsLoggedAndTheFrameGoesOn) {
    for (const char* step : {"Start", "FixedUpdate", "Update", "LateUpdate", "Later"}) {
        SCOPED_TRACE(step);
        // Each pass starts from an empty scene and log, so a Thrower or message left by an earlier
        // step cannot satisfy the checks.
        engine::Scene::Reset();
        calls.clear();
        world.Log().Clear();
        auto* thrower = engine::GameObject::Create("Broken")->AddComponent<Thrower>();
        thrower->failIn = step;
        // Queued in every pass with no delay, so it comes due in the single frame below. It throws
        // just in the pass where failIn is "Later".
        thrower->Invoke("Later", 0.0f);
        engine::GameObject::Create("B")->AddComponent<Recorder>()->label = "b";
        // Drops the Awake and OnEnable that B recorded while it was being created.
        calls.clear();
        EXPECT_NO_THROW(world.Step(1, 0.02f));
        // The Thrower was created before B, so its step comes first. B's full list shows that the
        // exception did not cut any pass short.
        EXPECT_EQ(calls, (Calls{"b.Start", "b.FixedUpdate", "b.Update", "b.LateUpdate"}));
        EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, std::string("broken ") + step));
        EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "Broken")) << "names the object";
    }
}

}  // namespace lifecycle_test
