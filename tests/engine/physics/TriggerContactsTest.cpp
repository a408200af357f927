/*
 * Checks when 2D trigger contacts begin and end, which components hear them and in what order. A
 * test places colliders, runs fixed steps through the fixture, and compares the lines that the
 * listeners wrote into one shared list with an exact expected list, so the order of delivery is
 * tested along with the content. Handlers set on the listeners hide, disable, destroy or throw in
 * the middle of delivery to pin down what the remaining listeners still hear. Tests that loop over
 * cases reset the scene and clear the list at the start of each pass, since the passes share one
 * world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ContactLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Tags.h"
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

class TriggerContacts : public ::testing::Test {
  protected:
    // The list belongs to no single test, so lines left from an earlier one would break the exact
    // comparisons.
    void SetUp() override { ContactLines().clear(); }
    // One frame holding exactly one fixed step.
    void FixedStep(int count = 1) { world.Step(count, engine::Time::kFixedDeltaTime); }

    testing_support::TestWorld world;
};

using ShapeMaker = std::function<engine::Collider2D*(GameObject*)>;

// Returns a maker rather than a collider, so that a table row can describe a shape before its
// object exists. The size is captured by value because the maker outlives this call, and the
// trigger flag is left to the caller.
ShapeMaker Box(Vector2 size) {
    return [size](GameObject* o) {
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->size = size;
        return box;
    };
}

ShapeMaker Circle(float radius) {
    return [radius](GameObject* o) {
        auto* circle = o->AddComponent<engine::CircleCollider2D>();
        circle->radius = radius;
        return circle;
    };
}

ShapeMaker Polygon(std::vector<Vector2> path) {
    return [path](GameObject* o) {
        auto* polygon = o->AddComponent<engine::PolygonCollider2D>();
        polygon->paths = {path};
        return polygon;
    };
}

// The mover advances 0.1 per step from -3.05. Two unit boxes overlap while their centres are less
// than 1 apart: x = -1.05 is still clear, -0.95 is the first overlap, and 1.05 is the first
// position past the target. The thresholds fall midway between two positions, so small rounding
// errors cannot move a contact to another step.
struct PassCase {
    const char* name;
    ShapeMaker mover;
    ShapeMaker target;
    float enterX;  // the mover's x at the first step that overlaps
    float exitX;   // and at the first step past the target
};

TEST_F(TriggerContacts, OnePairOfEnterAndExitAsAShapePassesThroughAnother) {
    // In the triangle row the mover's lower edge is at -0.35 - 0.1 = -0.45, where the slope y =
    // x/2 starts at x = -0.9. Its right edge, x + 0.5, passes that point once x exceeds -1.4,
    // hence -1.35. It leaves when its left edge, x - 0.5, passes 1, hence 1.55.
    const std::vector<PassCase> cases = {
        {"box through box", Box({1, 1}), Box({1, 1}), -0.95f, 1.05f},
        {"box through wide box", Box({1, 1}), Box({2, 1}), -1.45f, 1.55f},
        {"circle through box", Circle(0.5f), Box({1, 1}), -0.95f, 1.05f},
        {"circle through circle", Circle(0.5f), Circle(0.5f), -0.95f, 1.05f},
        // The mover runs low, where the slope of the triangle leaves it little room.
        {"box through triangle", Box({1, 0.2f}), Polygon({{-1, -0.5f}, {1, -0.5f}, {1, 0.5f}}), -1.35f,
         1.55f},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene::Reset();
        ContactLines().clear();
        GameObject* mover = GameObject::Create("Mover");
        mover->AddComponent<ContactListener>();
        // Only the mover is made a trigger here; the target keeps the flag it was created with.
        c.mover(mover)->isTrigger = true;
        GameObject* target = GameObject::Create("Target");
        target->AddComponent<ContactListener>();
        c.target(target);
        // Only the y matters: it is read back below, and the loop sets x anew before every step.
        if (std::string(c.name) == "box through triangle")
            mover->GetTransform()->SetPosition({-3, -0.35f, 0});

        std::vector<float> enterAt, exitAt;
        auto* listener = mover->GetComponent<ContactListener>();
        listener->onEnter = [&](engine::Collider2D&) {
            enterAt.push_back(mover->GetTransform()->Position().x);
        };
        listener->onExit = [&](engine::Collider2D&) {
            exitAt.push_back(mover->GetTransform()->Position().x);
        };
        const float y = mover->GetTransform()->Position().y;
        // No step runs until the mover has been put at its start, so its place during setup makes
        // no contact.
        for (int step = 0; step <= 60; ++step) {
            mover->GetTransform()->SetPosition({-3.05f + 0.1f * static_cast<float>(step), y, 0});
            FixedStep();
        }
        // Stops the test before the indexing below if the contact flickered or never came.
        ASSERT_EQ(enterAt.size(), 1u);
        ASSERT_EQ(exitAt.size(), 1u);
        // The tolerance absorbs float rounding yet is far below the 0.1 stride, so a contact one
        // step early or late fails.
        EXPECT_NEAR(enterAt[0], c.enterX, 1e-3f);
        EXPECT_NEAR(exitAt[0], c.exitX, 1e-3f);
        EXPECT_EQ(ContactLines(), (Lines{"Enter Mover<-Target", "Enter Target<-Mover", "Exit Mover<-Target",
                                         "Exit Target<-Mover"}));
    }
}

TEST_F(TriggerContacts, ReportedOnlyWhenOneSideIsATrigger) {
    struct Case {
        bool firstTrigger, secondTrigger, reported;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, true}, Case{false, true, true},
                         Case{false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.firstTrigger) + std::to_string(c.secondTrigger));
        engine::Scene::Reset();
        ContactLines().clear();
        AddBox("A", 0, 0, {1, 1}, c.firstTrigger);
        AddBox("B", 0.5f, 0, {1, 1}, c.secondTrigger);
        FixedStep();
        // One pair gives two lines, one from each object's listener, and two triggers do not
        // double them.
        EXPECT_EQ(ContactLines().size(), c.reported ? 2u : 0u);
    }
}

TEST_F(TriggerContacts, EveryComponentOfBothObjectsHearsWithTheOtherCollider) {
    engine::BoxCollider2D* a = AddBox("A", 0, 0);
    auto* second = a->GetGameObject()->AddComponent<ContactListener>();
    second->label = "A2";
    engine::Collider2D* heard = nullptr;
    second->onEnter = [&](engine::Collider2D& other) { heard = &other; };
    engine::BoxCollider2D* b = AddBox("B", 0.5f, 0);
    FixedStep();
    // The two listeners of A are called in the order they were added, before B's.
    EXPECT_EQ(ContactLines(), (Lines{"Enter A<-B", "Enter A2<-B", "Enter B<-A"}));
    EXPECT_EQ(heard, b);
}

TEST_F(TriggerContacts, CollidersOfOneObjectNeverTouchEachOther) {
    engine::BoxCollider2D* box = AddBox("A", 0, 0);
    box->GetGameObject()->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
    FixedStep(3);
    EXPECT_TRUE(ContactLines().empty());
    AddBox("B", 0.2f, 0);
    // The lines name objects, not colliders, so the two contacts show up as the same two lines
    // twice.
    FixedStep();
    // Both of A's colliders touch B: each pair is its own contact.
    EXPECT_EQ(ContactLines(), (Lines{"Enter A<-B", "Enter B<-A", "Enter A<-B", "Enter B<-A"}));
}

TEST_F(TriggerContacts, DisabledColliderMakesNoContactUntilEnabled) {
    AddBox("A", 0, 0);
    engine::BoxCollider2D* b = AddBox("B", 0.5f, 0);
    b->SetEnabled(false);
    FixedStep(3);
    EXPECT_TRUE(ContactLines().empty());
    // A disabled collider is left out of the count although its object still exists.
    EXPECT_EQ(engine::Physics2D::ColliderCount(), 1);

    b->SetEnabled(true);
    EXPECT_TRUE(ContactLines().empty()) << "contacts begin at the next fixed step";
    FixedStep();
    EXPECT_EQ(ContactLines(), (Lines{"Enter A<-B", "Enter B<-A"}));
}

TEST_F(TriggerContacts, DisablingATouchingColliderEndsTheContactForBothSidesAtOnce) {
    AddBox("A", 0, 0);
    engine::BoxCollider2D* b = AddBox("B", 0.5f, 0);
    FixedStep();
    ContactLines().clear();
    b->SetEnabled(false);
    // The exits arrive inside SetEnabled itself, with no step in between; the steps after it must
    // not report them again.
    EXPECT_EQ(ContactLines(), (Lines{"Exit A<-B", "Exit B<-A"}));
    FixedStep(3);
    EXPECT_EQ(ContactLines().size(), 2u);
    EXPECT_EQ(engine::Physics2D::TouchingPairCount(), 0);
}

TEST_F(TriggerContacts, InactiveObjectMakesNoContact) {
    AddBox("A", 0, 0);
    engine::BoxCollider2D* b = AddBox("B", 0.5f, 0);
    b->GetGameObject()->SetActive(false);
    FixedStep(3);
    EXPECT_TRUE(ContactLines().empty());

    // A child of an inactive parent is inactive too.
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    b->GetGameObject()->GetTransform()->SetParent(parent->GetTransform());
    // This sets only the object's own flag; the inactive parent still keeps it out of contacts
    // until the parent is activated.
    b->GetGameObject()->SetActive(true);
    FixedStep(3);
    EXPECT_TRUE(ContactLines().empty());
    parent->SetActive(true);
    FixedStep();
    EXPECT_EQ(ContactLines(), (Lines{"Enter A<-B", "Enter B<-A"}));
}

TEST_F(TriggerContacts, DeactivatedWhileTouchingOnlyTheOtherSideHearsTheExit) {
    AddBox("A", 0, 0);
    engine::BoxCollider2D* b = AddBox("B", 0.5f, 0);
    FixedStep();
    ContactLines().clear();

    // Unlike disabling just the collider, this silences B's own listener too, so A alone hears the
    // exit.
    b->GetGameObject()->SetActive(false);
    EXPECT_EQ(ContactLines(), (Lines{"Exit A<-B"}));
    FixedStep(2);
    b->GetGameObject()->SetActive(true);
    FixedStep();
    EXPECT_EQ(ContactLines(), (Lines{"Exit A<-B", "Enter A<-B", "Enter B<-A"}));
}

TEST_F(TriggerContacts, ObjectHidingItselfOnEnterStillGivesTheOtherSideEnterThenExit) {
    engine::BoxCollider2D* bullet = AddBox("Bullet", 0, 0);
    bullet->GetComponent<ContactListener>()->onEnter = [&](engine::Collider2D&) {
        bullet->GetGameObject()->SetActive(false);
    };
    AddBox("Enemy", 0.5f, 0);
    FixedStep();
    // The exit caused in the middle of delivery is held back until Enemy has heard its enter, so
    // Enemy sees a matched pair. Bullet is inactive by then and hears no exit.
    EXPECT_EQ(ContactLines(), (Lines{"Enter Bullet<-Enemy", "Enter Enemy<-Bullet", "Exit Enemy<-Bullet"}));
    FixedStep(3);
    EXPECT_EQ(ContactLines().size(), 3u);
}

TEST_F(TriggerContacts, ObjectHiddenByACallbackHearsNothingMoreInThatStep) {
    // Two enemies reach the craft in the same step; the first hides the craft.
    engine::BoxCollider2D* first = AddBox("Enemy1", -0.6f, 0);
    // The enemies are 1.2 apart, so their unit boxes touch the craft but not each other.
    AddBox("Enemy2", 0.6f, 0);
    engine::BoxCollider2D* craft = AddBox("Craft", 0, 0);
    first->GetComponent<ContactListener>()->onEnter = [&](engine::Collider2D& other) {
        other.GetGameObject()->SetActive(false);
    };
    FixedStep(2);
    // The craft misses its own enter, and Enemy2 hears neither an enter nor an exit, because the
    // craft was hidden before their contact was reported.
    EXPECT_EQ(ContactLines(), (Lines{"Enter Enemy1<-Craft", "Exit Enemy1<-Craft"}));
    EXPECT_FALSE(craft->GetGameObject()->ActiveSelf());
}

TEST_F(TriggerContacts, DisablingItsOwnColliderInACallbackEndsTheContactForBoth) {
    engine::BoxCollider2D* shot = AddBox("Shot", 0, 0);
    shot->GetComponent<ContactListener>()->onEnter = [&](engine::Collider2D&) { shot->SetEnabled(false); };
    AddBox("Zone", 0.5f, 0);
    FixedStep();
    // Shot's object stays active, so it hears its own exit as well, after both enters.
    EXPECT_EQ(ContactLines(),
              (Lines{"Enter Shot<-Zone", "Enter Zone<-Shot", "Exit Shot<-Zone", "Exit Zone<-Shot"}));
}

TEST_F(TriggerContacts, DestroyedObjectEndsItsContactsAtTheEndOfTheFrame) {
    engine::BoxCollider2D* a = AddBox("A", 0, 0);
    a->GetComponent<ContactListener>()->onEnter = [](engine::Collider2D& other) {
        if (other.Name() == "B") GameObject::Destroy(other.GetGameObject());
    };
    engine::Ref<GameObject> b = AddBox("B", 0.5f, 0)->GetGameObject();
    // C overlaps both A and B, which makes three pairs in the step.
    AddBox("C", 0.5f, 0.5f);
    FixedStep();
    EXPECT_FALSE(b);
    // Destroy is deferred: B still hears A and C after the call, then its partners get their exits
    // at the end of the frame while B gets none. The A and C pair is the one left touching.
    EXPECT_EQ(ContactLines(), (Lines{"Enter A<-B", "Enter B<-A", "Enter A<-C", "Enter C<-A", "Enter B<-C",
                                     "Enter C<-B", "Exit A<-B", "Exit C<-B"}));
    EXPECT_EQ(engine::Physics2D::TouchingPairCount(), 1);
}

TEST_F(TriggerContacts, ObjectDestroyedAtOnceInsideACallbackIsNotTouchedAgain) {
    engine::BoxCollider2D* a = AddBox("A", 0, 0);
    a->GetComponent<ContactListener>()->onEnter = [](engine::Collider2D& other) {
        engine::Scene::Active().DestroyImmediate(other.GetGameObject());
    };
    AddBox("B", 0.5f, 0);
    // C is 1.1 from B, so the two do not touch and A is the sole partner of both.
    AddBox("C", -0.6f, 0);
    FixedStep(2);
    // B and C were destroyed inside A's calls, before they could hear their own enters.
    EXPECT_EQ(ContactLines(), (Lines{"Enter A<-B", "Enter A<-C"}));
    EXPECT_EQ(engine::Physics2D::ColliderCount(), 1);
}

// A listener that throws is logged; the other listeners of that contact and every later contact,
// exits included, are still heard.
TEST_F(TriggerContacts, ACallbackThatThrows_IsLoggedAndLaterContactsStillArrive) {
    for (const bool throwOnEnter : {true, false}) {
        SCOPED_TRACE(throwOnEnter ? "enter throws" : "exit throws");
        engine::Scene::Reset();
        ContactLines().clear();
        // Without this, the error logged in the first pass would satisfy the checks of the second.
        world.Log().Clear();
        engine::BoxCollider2D* a = AddBox("A", 0, 0);
        auto* broken = a->GetComponent<ContactListener>();
        auto fail = [](engine::Collider2D&) { throw std::runtime_error("broken contact"); };
        (throwOnEnter ? broken->onEnter : broken->onExit) = fail;
        // Added after the listener that throws, so it is called after it and shows that delivery
        // goes on within the same object.
        a->GetGameObject()->AddComponent<ContactListener>()->label = "A2";
        engine::BoxCollider2D* b = AddBox("B", 0.5f, 0);

        EXPECT_NO_THROW(FixedStep());
        b->GetTransform()->SetPosition({5, 0, 0});
        EXPECT_NO_THROW(FixedStep());
        // A fresh pair far from A and B shows that contacts still work after the exception.
        AddBox("C", 10, 0);
        engine::BoxCollider2D* d = AddBox("D", 10.5f, 0);
        EXPECT_NO_THROW(FixedStep());
        // This exit is sent from SetEnabled rather than from a step, so both ways of ending a
        // contact are covered.
        EXPECT_NO_THROW(d->SetEnabled(false));

        // The lines of the throwing listener are expected too, since it writes them before its
        // handler runs.
        EXPECT_EQ(ContactLines(), (Lines{"Enter A<-B", "Enter A2<-B", "Enter B<-A", "Exit A<-B", "Exit A2<-B",
                                         "Exit B<-A", "Enter C<-D", "Enter D<-C", "Exit C<-D", "Exit D<-C"}));
        EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "broken contact"));
        EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "A: "));
    }
}

TEST_F(TriggerContacts, ContactsFollowTagsWithoutStringsAtRunTime) {
    // The name is resolved to an id once, so the comparison in the handler works on integers.
    const int enemy = engine::Tags::Id("Enemy");
    ASSERT_NE(enemy, engine::Tags::kUndeclared);
    engine::BoxCollider2D* shot = AddBox("Shot", 0, 0);
    int enemiesHit = 0;
    shot->GetComponent<ContactListener>()->onEnter = [&](engine::Collider2D& other) {
        if (other.GetGameObject()->CompareTag(enemy)) ++enemiesHit;
    };
    AddBox("Enemy", 0.5f, 0)->GetGameObject()->SetTag("Enemy");
    // Rock touches Shot as well but is not given the tag, so the count must stay at 1.
    AddBox("Rock", -0.5f, 0);
    FixedStep();
    EXPECT_EQ(enemiesHit, 1);
}

}  // namespace
}  // namespace physics_test
