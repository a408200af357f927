/*
 * Checks which colliders lie under a point and in what order they are reported. The order depends
 * first on the sorting of an enabled sprite renderer, then on depth, then on the place in the
 * hierarchy. Other tests cover concave and multi-part polygons, colliders that were moved or
 * switched on and off around a physics step, and the bounds of turned and scaled shapes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace physics_test {
namespace {

using engine::GameObject;
using engine::Vector2;

class PointQuery : public ::testing::Test {
  protected:
    GameObject* Box(const std::string& name, engine::Vector3 position, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent ? parent->GetTransform() : nullptr);
        object->GetTransform()->SetPosition(position);
        // The box reaches one unit from its centre to each side, so boxes placed near the origin
        // overlap there and a single point can hit them all.
        object->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
        return object;
    }
    std::vector<std::string> NamesAt(Vector2 point) {
        std::vector<engine::Collider2D*> found;
        engine::Physics2D::OverlapPointAll(point, found);
        std::vector<std::string> names;
        // Keeps the order of the query, so tests can compare it as a list of names.
        for (engine::Collider2D* collider : found) names.push_back(collider->Name());
        return names;
    }

    testing_support::TestWorld world;
};

// A U opening upwards: two arms on a base, the notch between them empty.
const std::vector<Vector2> kCup = {{-2, -1}, {2, -1}, {2, 2}, {1, 2}, {1, 0}, {-1, 0}, {-1, 2}, {-2, 2}};

TEST_F(PointQuery, ConcavePolygonIsHitOnlyInsideItsOutline) {
    GameObject* cup = GameObject::Create("Cup");
    // Moved off the origin so that a query that ignored the object's position would fail.
    cup->GetTransform()->SetPosition({10, 0, 0});
    auto* polygon = cup->AddComponent<engine::PolygonCollider2D>();
    polygon->paths = {kCup};
    struct Case {
        Vector2 local;
        bool hit;
    };
    for (const Case c : {Case{{-1.5f, 1.5f}, true}, Case{{1.5f, 1.9f}, true}, Case{{0, -0.5f}, true},
                         Case{{0, 1}, false}, Case{{0, 0.1f}, false}, Case{{-0.9f, 1.9f}, false},
                         Case{{2.1f, 0}, false}, Case{{0, -1.1f}, false}}) {
        // The table is written in the polygon's own coordinates. The points at (0, 0.1) and (-0.9,
        // 1.9) lie just inside the notch, where a test against the convex hull would wrongly
        // report a hit.
        const Vector2 point = c.local + Vector2(10, 0);
        SCOPED_TRACE(std::to_string(c.local.x) + "," + std::to_string(c.local.y));
        // Compares with the collider itself, so a miss, which returns null, counts as false.
        EXPECT_EQ(engine::Physics2D::OverlapPoint(point) == polygon, c.hit);
        EXPECT_EQ(polygon->OverlapPoint(point), c.hit);
    }
}

TEST_F(PointQuery, EveryPathOfAPolygonIsHit) {
    auto* polygon = GameObject::Create("Two")->AddComponent<engine::PolygonCollider2D>();
    // A square from x = 0 to 1 and a triangle from x = 3 to 4. The point at x = 2 lies in the gap
    // between them, so joining the paths into one shape would show.
    polygon->paths = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{3, 0}, {4, 0}, {3.5f, 1}}};
    EXPECT_EQ(engine::Physics2D::OverlapPoint({0.5f, 0.5f}), polygon);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({3.5f, 0.5f}), polygon);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({2, 0.5f}), nullptr);
}

TEST_F(PointQuery, NearestZFirstThenLaterInTheHierarchy) {
    Box("Far", {0, 0, 5});
    GameObject* parent = Box("Parent", {0.5f, 0, 0});
    Box("Child", {0, 0.5f, 0}, parent);
    Box("Near", {0, 0, -1});
    Box("Sibling", {0, 0, 0});
    // Smaller z comes first. The three boxes at z = 0 are then listed backwards from their order
    // in the hierarchy, where a child follows its parent: Parent, Child, Sibling.
    EXPECT_EQ(NamesAt({0.2f, 0.2f}), (std::vector<std::string>{"Near", "Sibling", "Child", "Parent", "Far"}));
}

TEST_F(PointQuery, RendererSortingComesBeforeDepth) {
    Box("Near", {0, 0, -1});
    GameObject* ordered = Box("Ordered", {0, 0, 2});
    // Sorting order 3 lifts this box above Near, although Near has the smaller z.
    ordered->AddComponent<engine::SpriteRenderer>()->sortingOrder = 3;
    GameObject* layered = Box("Layered", {0, 0, 4});
    // The layer is compared before the order, so layer 1 wins over order 3 even from the greatest
    // depth, z = 4.
    layered->AddComponent<engine::SpriteRenderer>()->sortingLayerID = 1;
    GameObject* hidden = Box("HiddenRenderer", {0, 0, 3});
    auto* off = hidden->AddComponent<engine::SpriteRenderer>();
    off->sortingOrder = 10;
    // A disabled renderer gives no sorting: despite its order of 10 this box is placed by its
    // depth, z = 3, behind Near.
    off->SetEnabled(false);
    EXPECT_EQ(NamesAt({0, 0}), (std::vector<std::string>{"Layered", "Ordered", "Near", "HiddenRenderer"}));
}

TEST_F(PointQuery, SeesOnlyLiveCollidersWhereTheyStandNow) {
    GameObject* inactive = Box("Inactive", {0, 0, 0});
    inactive->SetActive(false);
    Box("Disabled", {0, 0, 0})->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    GameObject* moved = Box("Moved", {5, 0, 0});
    // Lets physics take in the box at its old place, so the move below really tests a position
    // that changed since the last step.
    world.Step(1, engine::Time::kFixedDeltaTime);
    // Moved after the last fixed step: the query still finds it at its new place.
    moved->GetTransform()->SetPosition({0, 0, 0});
    EXPECT_EQ(NamesAt({0, 0}), (std::vector<std::string>{"Moved"}));
    EXPECT_TRUE(NamesAt({5, 0}).empty());
}

TEST_F(PointQuery, ColliderSwitchedOnAfterAnotherWentOffHasOnlyItsOwnShape) {
    // The wide circle goes first; the small box switched on after it must not keep its outline.
    GameObject* wide = GameObject::Create("Wide");
    // The point (2, 2) is about 2.83 from the centre: inside this circle, but well outside the
    // small box, which ends at 1. A hit there therefore tells which of the two shapes is in use.
    wide->AddComponent<engine::CircleCollider2D>()->radius = 3.0f;
    GameObject* small = Box("Small", {0, 0, 0});
    small->SetActive(false);
    world.Step(1, engine::Time::kFixedDeltaTime);
    EXPECT_EQ(NamesAt({2, 2}), (std::vector<std::string>{"Wide"}));
    wide->SetActive(false);
    small->SetActive(true);
    world.Step(1, engine::Time::kFixedDeltaTime);
    EXPECT_TRUE(NamesAt({2, 2}).empty());
    EXPECT_EQ(NamesAt({0.5f, 0.5f}), (std::vector<std::string>{"Small"}));
    // And the circle back on is a circle again.
    wide->SetActive(true);
    world.Step(1, engine::Time::kFixedDeltaTime);
    EXPECT_EQ(NamesAt({2, 2}), (std::vector<std::string>{"Wide"}));
    // (2.5, 2.5) is about 3.54 from the centre, beyond the radius of 3.
    EXPECT_TRUE(NamesAt({2.5f, 2.5f}).empty()) << "outside the circle, inside its square";
}

TEST_F(PointQuery, BoundsEncloseTheShapeAsItsObjectStands) {
    GameObject* object = Box("Turned", {1, 2, 3});
    auto* box = object->GetComponent<engine::BoxCollider2D>();
    // The x scale of 2 turns this offset into 2 units, and the quarter turn points it upwards, so
    // the centre moves from (1, 2) to (1, 4).
    box->offset = {1, 0};
    object->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    object->GetTransform()->SetLocalScale({2, 1, 1});
    // Box 4 x 2 (scaled) centred 2 units along the object's x, which points up the screen.
    const engine::Bounds bounds = box->Bounds();
    EXPECT_NEAR(bounds.center.x, 1.0f, 1e-4f);
    EXPECT_NEAR(bounds.center.y, 4.0f, 1e-4f);
    EXPECT_NEAR(bounds.center.z, 3.0f, 1e-4f);
    // Extents are half sizes. After the turn the 4 x 2 box stands 2 wide and 4 tall, which gives 1
    // and 2.
    EXPECT_NEAR(bounds.extents.x, 1.0f, 1e-4f);
    EXPECT_NEAR(bounds.extents.y, 2.0f, 1e-4f);

    auto* circle = GameObject::Create("Round")->AddComponent<engine::CircleCollider2D>();
    circle->GetTransform()->SetLocalScale({1, 3, 1});
    circle->radius = 0.5f;
    // 0.5 times the y scale of 3 gives 1.5, although the x scale is 1.
    EXPECT_NEAR(circle->Bounds().extents.x, 1.5f, 1e-4f) << "a circle grows with the longer axis";
}

}  // namespace
}  // namespace physics_test
