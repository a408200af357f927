/*
 * Checks which per-frame steps the engine finds in a component class, and that a world step then
 * calls exactly those. The small component classes append a word to the shared `calls` list, and
 * the tests compare the whole list, so both the set of calls and their order matter. One test
 * looks at the mask computed from the class alone; the fixture tests run the same classes inside a
 * TestWorld. Because `calls` outlives a single test, the fixture empties it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameSteps.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "engine/reflect/TypeInfo.h"
#include "support/TestWorld.h"

namespace frame_steps_test {

std::vector<std::string> calls;

class OnlyLate : public engine::Component {
    TB_COMPONENT(OnlyLate)
  public:
    void LateUpdate() override { calls.push_back("late"); }
};
TB_REGISTER(OnlyLate, engine::Component) {}

// Its step is private: it cannot be named from outside, yet it must run.
class PrivateUpdate : public engine::Component {
    TB_COMPONENT(PrivateUpdate)
  public:
    std::string label = "private";

  private:
    void Update() override { calls.push_back(label); }
};
TB_REGISTER(PrivateUpdate, engine::Component) {}

// Not registered, deriving from a registered class without the step: its own step counts.
class UnregisteredChild : public OnlyLate {
  public:
    void Update() override { calls.push_back("child"); }
};

class Quiet : public engine::Component {
    TB_COMPONENT(Quiet)
};
TB_REGISTER(Quiet, engine::Component) {}

class Ordered : public engine::Component {
    TB_COMPONENT(Ordered)
  public:
    std::string label;
    void Update() override { calls.push_back(label); }
    void FixedUpdate() override { calls.push_back(label + ".fixed"); }
};
TB_REGISTER(Ordered, engine::Component) {}

// A class that overrides no step must give 0. UnregisteredChild combines the LateUpdate it
// inherits from OnlyLate with its own Update, so both bits are expected.
TEST(FrameStepsOf, NamesTheStepsEachClassHas) {
    struct Case {
        const char* name;
        engine::FrameSteps found;
        engine::FrameSteps expected;
    };
    const Case cases[] = {
        {"Transform", engine::FrameStepsOf<engine::Transform>(), 0},
        {"RectTransform", engine::FrameStepsOf<engine::RectTransform>(), 0},
        {"Quiet", engine::FrameStepsOf<Quiet>(), 0},
        {"OnlyLate", engine::FrameStepsOf<OnlyLate>(), engine::kLateUpdateStep},
        {"UnregisteredChild", engine::FrameStepsOf<UnregisteredChild>(),
         engine::kUpdateStep | engine::kLateUpdateStep},
        {"Ordered", engine::FrameStepsOf<Ordered>(), engine::kUpdateStep | engine::kFixedUpdateStep},
    };
    for (const Case& c : cases) EXPECT_EQ(c.found, c.expected) << c.name;
    // Whether a private step can be named here depends on the compiler; it is never left out.
    EXPECT_TRUE(engine::FrameStepsOf<PrivateUpdate>() & engine::kUpdateStep);
    // The mask kept in the registered type info must agree with the one the template computes.
    EXPECT_EQ(OnlyLate::StaticType().frameSteps, engine::kLateUpdateStep);
}

class FrameSteps : public ::testing::Test {
  protected:
    void SetUp() override { calls.clear(); }
    testing_support::TestWorld world;
};

TEST_F(FrameSteps, EveryComponentRunsTheStepsItHasWhateverWayItWasMade) {
    engine::GameObject* object = engine::GameObject::Create("O");
    object->AddComponent<OnlyLate>();
    object->AddComponent("PrivateUpdate");
    object->AddComponent<UnregisteredChild>();
    world.Step(1, 0.001f);
    // "late" comes twice, from OnlyLate and from UnregisteredChild, which inherits it. Both follow
    // every Update, since a frame finishes one step for all components before the next step
    // begins.
    EXPECT_EQ(calls, (std::vector<std::string>{"private", "child", "late", "late"}));
}

TEST_F(FrameSteps, ComponentsWithoutStepsStillCountAsLive) {
    engine::GameObject* object = engine::GameObject::Create("O");
    object->AddComponent<Quiet>();
    EXPECT_EQ(engine::Scene::Active().LiveComponentCount(), 2u) << "the transform and Quiet";
    object->SetActive(false);
    EXPECT_EQ(engine::Scene::Active().LiveComponentCount(), 0u);
}

// Each step keeps the order in which components became live, also after some left and came
// back; one disabled during the pass is skipped at once.
TEST_F(FrameSteps, OrderFollowsBecomingLiveAcrossDisableAndEnable) {
    engine::GameObject* object = engine::GameObject::Create("O");
    std::vector<Ordered*> ordered;
    for (const char* label : {"a", "b", "c"}) {
        Ordered* component = object->AddComponent<Ordered>();
        component->label = label;
        ordered.push_back(component);
    }
    object->AddComponent<Quiet>();
    ordered[0]->SetEnabled(false);
    // At 0.001 s a frame is too short for a fixed step, so no ".fixed" entry appears in the lists
    // below.
    world.Step(1, 0.001f);
    ordered[0]->SetEnabled(true);
    world.Step(1, 0.001f);
    // The first frame runs b and c, as a was disabled before it. Enabling a again puts it behind
    // the others, so the second frame adds b, c, a.
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "c", "b", "c", "a"}));

    calls.clear();
    ordered[1]->SetEnabled(false);
    // With 0.002 s already passed, 0.02 s more completes one fixed step, which runs before Update
    // and in the same order.
    world.Step(1, 0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.fixed", "a.fixed", "c", "a"}));
}

}  // namespace frame_steps_test
