// Finite scene values can still overflow on the way to the world (a huge position under a huge
// scale); Box2D asserts on the infinities, so such a collider is kept out of it until it is finite.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneLoader.h"
#include "support/TestWorld.h"

namespace physics_test {
namespace {

TEST(UnplaceableCollider, TouchesNothingWhileItsPlacementOverflowsAndReturnsWhenFinite) {
    struct Case {
        const char* name;
        const char* parent;  // the parent's transform
        const char* child;   // the collider's transform and component
        bool hitBack;        // its shape is still usable once the parent's scale is 1
    };
    const Case cases[] = {
        {"position", R"({"scale": [1e30, 1e30, 1]})",
         R"("transform": {"position": [3e38, 0, 0]}, "components": [{"type": "BoxCollider2D"}])", true},
        {"box size", R"({"scale": [1e30, 1e30, 1]})",
         R"("components": [{"type": "BoxCollider2D", "size": [1e30, 1e30]}])", true},
        {"circle radius", R"({"scale": [1e30, 1e30, 1]})",
         R"("components": [{"type": "CircleCollider2D", "radius": 1e30}])", true},
        {"polygon point", R"({"scale": [1e30, 1e30, 1]})",
         R"("components": [{"type": "PolygonCollider2D", "paths": [[[0, 0], [1e30, 0], [0, 1]]]}])", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld world;
        const auto scene =
            nlohmann::json::parse(std::string(R"({"objects": [{"name": "Parent", "transform": )") + c.parent +
                                  R"(, "children": [{"name": "Far", )" + c.child +
                                  R"(}]}, {"name": "Near", "components": [{"type": "BoxCollider2D"}]}]})");
        ASSERT_TRUE(engine::SceneLoader::AddObjects(scene, "huge.scene.json"));
        world.Step(3);
        EXPECT_NE(engine::Physics2D::OverlapPoint({0, 0}), nullptr) << "the finite collider still works";
        EXPECT_EQ(engine::Physics2D::OverlapPoint({3e3f, 0}), nullptr);
        if (std::string(c.name) == "position") {
            EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error,
                                             "\"Far\": its world position, rotation or scale is not finite"));
        }

        // Back to a finite placement: the collider takes part again.
        engine::GameObject* parent = engine::GameObject::Find("Parent");
        parent->GetTransform()->SetLocalScale({1, 1, 1});
        engine::GameObject::Find("Far")->GetTransform()->SetLocalPosition({10, 0, 0});
        world.Step(3);
        if (!c.hitBack) continue;
        engine::Collider2D* hit = engine::Physics2D::OverlapPoint({10.1f, 0.1f});
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->GetGameObject()->Name(), "Far");
    }
}

}  // namespace
}  // namespace physics_test
