/*
 * Checks the lookups that go by a component's role instead of its C++ type. Two small components,
 * one marked with a role and one not, are registered and attached to objects in a test world. The
 * lookups must agree with a dynamic_cast and skip components queued for destruction.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRoles.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "support/TestWorld.h"

namespace component_roles_test {

class Masked : public engine::Component {
    TB_COMPONENT(Masked)
  public:
    // The role is set in the constructor, so the component can be found by it as soon as it is
    // added.
    Masked() { AddRole(engine::kRectMaskRole); }
};
TB_REGISTER(Masked, engine::Component) {}

class Plain : public engine::Component {
    TB_COMPONENT(Plain)
};
TB_REGISTER(Plain, engine::Component) {}

TEST(ComponentRoles, AsRectTransformMatchesTheTransformsClass) {
    testing_support::TestWorld world;
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    // The third argument asks for a RectTransform in place of a plain Transform.
    engine::GameObject* ui = engine::GameObject::Create("Ui", nullptr, true);
    EXPECT_EQ(engine::AsRectTransform(plain->GetTransform()), nullptr);
    EXPECT_EQ(engine::AsRectTransform(ui->GetTransform()),
              dynamic_cast<engine::RectTransform*>(ui->GetTransform()));
    EXPECT_NE(engine::AsRectTransform(ui->GetTransform()), nullptr);
    // Null in gives null out; the cast gives the null pointer a type.
    EXPECT_EQ(engine::AsRectTransform(static_cast<const engine::Transform*>(nullptr)), nullptr);
}

// As GetComponent does for a type: the first marked one, skipping one waiting to be destroyed.
TEST(ComponentRoles, GetComponentWithRoleFindsTheFirstMarkedLiveOne) {
    testing_support::TestWorld world;
    engine::GameObject* object = engine::GameObject::Create("O");
    object->AddComponent<Plain>();
    EXPECT_EQ(object->GetComponentWithRole(engine::kRectMaskRole), nullptr);
    Masked* first = object->AddComponent<Masked>();
    Masked* second = object->AddComponent<Masked>();
    EXPECT_EQ(object->GetComponentWithRole(engine::kRectMaskRole), first);
    EXPECT_EQ(object->GetComponentWithRole(engine::kCanvasRole), nullptr);
    // Destruction waits for the next step, but the lookup must pass over `first` at once. The
    // check after Step() shows the same answer once it is really gone.
    engine::GameObject::Destroy(first);
    EXPECT_EQ(object->GetComponentWithRole(engine::kRectMaskRole), second);
    world.Step();
    EXPECT_EQ(object->GetComponentWithRole(engine::kRectMaskRole), second);
}

}  // namespace component_roles_test
