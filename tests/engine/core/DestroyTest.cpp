/*
 * Checks that queued destruction leaves no stale component behind and that a transform cannot be
 * destroyed apart from its object. A counter component writes each of its callbacks to a shared
 * list, and the tests compare that list after stepping the world. Destroy only queues, so results
 * are read after a Step().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "support/TestWorld.h"

namespace destroy_test {

// Shared by every counter and by the tests, so SetUp empties it before each one.
std::vector<std::string> calls;

class DestroyCounter : public engine::Component {
    TB_COMPONENT(DestroyCounter)
  public:
    std::string label = "c";
    void Update() override { calls.push_back(label + ".Update"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};
TB_REGISTER(DestroyCounter, engine::Component) {}

using Calls = std::vector<std::string>;

class Destroying : public ::testing::Test {
  protected:
    void SetUp() override { calls.clear(); }
    testing_support::TestWorld world;
};

// The object and a component deeper in its tree are both queued in one frame, in either order:
// the component goes with its object, and nothing freed stays in the update list.
TEST_F(Destroying, AnObjectAndAComponentOfItsChildInOneFrame_LeaveNoFreedComponentBehind) {
    // Both orders are tried because either request may find the component already covered by the
    // other. The scene is reset each time so that the live component count starts afresh.
    for (const bool objectFirst : {true, false}) {
        SCOPED_TRACE(objectFirst ? "object first" : "component first");
        engine::Scene::Reset();
        calls.clear();
        auto* parent = engine::GameObject::Create("Parent");
        auto* child = engine::GameObject::Create("Child", parent->GetTransform());
        auto* doomed = child->AddComponent<DestroyCounter>();
        doomed->label = "child";
        engine::GameObject::Create("Other")->AddComponent<DestroyCounter>()->label = "other";
        // One step first, so that the counters are already being updated when the destruction is
        // queued.
        world.Step();
        calls.clear();

        if (objectFirst) engine::GameObject::Destroy(parent);
        engine::GameObject::Destroy(doomed);
        if (!objectFirst) engine::GameObject::Destroy(parent);
        world.Step();
        EXPECT_EQ(engine::GameObject::Find("Parent"), nullptr);
        EXPECT_EQ(engine::Scene::Active().LiveComponentCount(), 2u) << "Other's transform and counter";
        // Queued twice, directly and through its parent, yet told of its end once.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "child.OnDestroy"), 1);

        calls.clear();
        // Two further steps would call into a freed component if one were still in the update
        // list; only "other" may answer.
        world.Step(2);
        EXPECT_EQ(calls, (Calls{"other.Update", "other.Update"}));
    }
}

// An object needs its transform for its whole life, so the request is logged with the object's
// name and the type, and nothing is removed.
TEST_F(Destroying, ATransform_IsRefusedWithAnErrorAndTheObjectStaysWhole) {
    auto* object = engine::GameObject::Create("Door");
    object->AddComponent<DestroyCounter>()->label = "door";
    engine::Transform* transform = object->GetTransform();
    transform->SetPosition({3, 4, 0});

    engine::GameObject::Destroy(transform);
    world.Step();
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "Door"));
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "Transform"));
    EXPECT_EQ(object->GetTransform(), transform);
    EXPECT_EQ(object->GetComponent<engine::Transform>(), transform);
    EXPECT_EQ(transform->Position(), engine::Vector3(3, 4, 0));

    // Still a whole object: it updates, takes children and is destroyed as usual.
    auto* child = engine::GameObject::Create("Knob", transform);
    EXPECT_EQ(child->GetTransform()->Parent(), transform);
    // Drops the update recorded by the earlier step, leaving exactly one for the next.
    calls.clear();
    world.Step();
    EXPECT_EQ(calls, (Calls{"door.Update"}));
    engine::GameObject::Destroy(object);
    world.Step();
    EXPECT_EQ(engine::GameObject::Find("Door"), nullptr);
}

}  // namespace destroy_test
