/*
 * Checks that changes to a collider's shape, or to the scale and rotation of its object, reach the
 * physics at the next fixed step. Each test places shapes near a probe, makes a change, steps the
 * world and reads the shared contact list. Contacts are therefore the evidence: an enter line
 * means the new shape arrived, an exit line means the old one is gone, and no line means nothing
 * changed in between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ContactLog.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "support/TestWorld.h"

namespace physics_test {
namespace {

using Lines = std::vector<std::string>;
using engine::GameObject;
using engine::Vector2;

class ShapeChange : public ::testing::Test {
  protected:
    // The list outlives each test, so lines from an earlier one would otherwise be counted here.
    void SetUp() override { ContactLines().clear(); }
    void FixedStep(int count = 1) { world.Step(count, engine::Time::kFixedDeltaTime); }

    testing_support::TestWorld world;
};

// A target 3 units right of a trigger box at the origin; each change makes it reach the box.
struct ChangeCase {
    const char* name;
    // Adds the collider with its default shape, which must not yet reach the probe.
    std::function<engine::Collider2D*(GameObject*)> make;
    std::function<void(engine::Collider2D*)> change;
};

TEST_F(ShapeChange, TakesEffectAtTheNextFixedStep) {
    const std::vector<ChangeCase> cases = {
        {"box size", [](GameObject* o) { return o->AddComponent<engine::BoxCollider2D>(); },
         [](engine::Collider2D* c) {
             // The probe's right edge is at x = 0.5. Half of 5.5 is 2.75, so the target at x = 3
             // now starts at 0.25.
             static_cast<engine::BoxCollider2D*>(c)->size = {5.5f, 1};
         }},
        {"box offset", [](GameObject* o) { return o->AddComponent<engine::BoxCollider2D>(); },
         [](engine::Collider2D* c) {
             // Shifts the centre from 3 to 0.5 without changing the size.
             c->offset = {-2.5f, 0};
         }},
        {"circle radius", [](GameObject* o) { return o->AddComponent<engine::CircleCollider2D>(); },
         [](engine::Collider2D* c) { static_cast<engine::CircleCollider2D*>(c)->radius = 2.75f; }},
        {"polygon points", [](GameObject* o) { return o->AddComponent<engine::PolygonCollider2D>(); },
         [](engine::Collider2D* c) {
             // Points are relative to the object at x = 3, so the left edge lands at 0.2.
             static_cast<engine::PolygonCollider2D*>(c)->SetPoints(
                 {{-2.8f, -0.2f}, {0, -0.2f}, {0, 0.2f}, {-2.8f, 0.2f}});
         }},
        {"polygon path count", [](GameObject* o) { return o->AddComponent<engine::PolygonCollider2D>(); },
         [](engine::Collider2D* c) {
             auto* polygon = static_cast<engine::PolygonCollider2D*>(c);
             // Must come before SetPath so that index 1 exists. The new triangle then covers x = 0
             // to 1.
             polygon->SetPathCount(2);
             polygon->SetPath(1, {{-3, 0}, {-2, -1}, {-2, 1}});
         }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one world, so each starts with an empty scene and with the clock reset.
        // Time left over from another case could otherwise trigger a physics step during the half
        // step below.
        engine::Scene::Reset();
        engine::FrameLoop::ResetTime();
        ContactLines().clear();
        AddBox("Probe", 0, 0);
        GameObject* target = GameObject::Create("Target");
        target->GetTransform()->SetPosition({3, 0, 0});
        target->AddComponent<ContactListener>();
        engine::Collider2D* collider = c.make(target);
        FixedStep(2);
        // Proves that the starting shape does not touch; without this the enter lines below could
        // come from before the change.
        ASSERT_TRUE(ContactLines().empty());

        c.change(collider);
        // Half a fixed step: no physics step runs in this frame.
        world.Step(1, engine::Time::kFixedDeltaTime / 2);
        EXPECT_TRUE(ContactLines().empty());
        // The second half completes one fixed step, and the change shows up now.
        world.Step(1, engine::Time::kFixedDeltaTime / 2);
        // Both objects carry a listener, so one contact gives two lines, although only the probe
        // is a trigger.
        EXPECT_EQ(ContactLines(), (Lines{"Enter Probe<-Target", "Enter Target<-Probe"}));
    }
}

TEST_F(ShapeChange, ReshapingWhileTouchingKeepsTheContact) {
    AddBox("Probe", 0, 0);
    engine::BoxCollider2D* box = AddBox("Target", 0.8f, 0);
    FixedStep();
    // The target spans x = 0.3 to 1.3 before this change and -0.1 to 1.9 after it. It overlaps the
    // probe in both cases, so replacing the shape must produce neither an exit nor a second enter.
    box->size = {2, 2};
    box->offset = {0.1f, 0};
    FixedStep(3);
    EXPECT_EQ(ContactLines(), (Lines{"Enter Probe<-Target", "Enter Target<-Probe"}));
    box->size = {0.2f, 0.2f};
    // The small box now spans x = 1.2 to 1.4, past the probe's edge at 0.5, and two exit lines
    // join the two enter lines.
    box->offset = {0.5f, 0};
    FixedStep();
    EXPECT_EQ(ContactLines().size(), 4u) << "the shrunken box no longer reaches the probe";
}

TEST_F(ShapeChange, BodiesFollowScaleAndRotationOfTheirObjects) {
    AddBox("Probe", 0, 2);
    // A thin bar lying along x, far from the probe until turned upright or stretched.
    engine::BoxCollider2D* bar = AddBox("Bar", 0, 0, {3, 0.2f});
    GameObject* parent = GameObject::Create("Parent");
    // The changes below are made to the parent, so they also show that the body follows inherited
    // rotation and scale.
    bar->GetGameObject()->GetTransform()->SetParent(parent->GetTransform());
    FixedStep();
    EXPECT_TRUE(ContactLines().empty());

    // The probe's lower edge is at y = 1.5 and the upright bar ends exactly there. Merely touching
    // edges count as contact.
    parent->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    FixedStep();
    EXPECT_EQ(ContactLines().size(), 2u) << "turned upright, the bar reaches y = 1.5";

    // Turned back, the bar is only 0.1 high above the axis, so the contact ends. Each change in
    // this test adds two lines, one from either listener.
    parent->GetTransform()->SetLocalEulerAngles({0, 0, 0});
    FixedStep();
    EXPECT_EQ(ContactLines().size(), 4u);

    // 0.2 times 20 gives a height of 4, so the bar reaches y = 2, inside the probe.
    parent->GetTransform()->SetLocalScale({1, 20, 1});
    FixedStep();
    EXPECT_EQ(ContactLines().size(), 6u) << "stretched to 4 units tall, the bar reaches the probe";

    // Scaled to nothing, the bar has no shape and touches nothing.
    parent->GetTransform()->SetLocalScale({0, 0, 1});
    FixedStep();
    EXPECT_EQ(ContactLines().size(), 8u);
}

TEST_F(ShapeChange, PolygonOfAMirroredObjectKeepsItsOutline) {
    // An L whose foot points right; mirrored in x it points left, towards the probe.
    AddBox("Probe", -1.5f, -0.75f, {0.5f, 0.5f});
    GameObject* object = GameObject::Create("L");
    auto* polygon = object->AddComponent<engine::PolygonCollider2D>();
    polygon->isTrigger = true;
    // The foot covers x = 0 to 2 at the probe's height, y = -1 to -0.5, while the probe spans x =
    // -1.75 to -1.25, so they start apart.
    polygon->paths = {{{0, -1}, {2, -1}, {2, -0.5f}, {0.5f, -0.5f}, {0.5f, 1}, {0, 1}}};
    FixedStep();
    EXPECT_TRUE(ContactLines().empty());
    // A half turn about y negates x, so the foot now covers x = -2 to 0. It also reverses the
    // direction in which the corners run, which the body must cope with.
    object->GetTransform()->SetLocalEulerAngles({0, 180, 0});
    FixedStep();
    // Only one line, because the L has no listener of its own.
    EXPECT_EQ(ContactLines(), (Lines{"Enter Probe<-L"}));
}

}  // namespace
}  // namespace physics_test
