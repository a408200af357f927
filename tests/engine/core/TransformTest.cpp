/*
 * Checks how transforms turn local values into world values and back, through parents, scales,
 * rotations and UI anchors. Objects are created with GameObject::Create, their transforms are
 * changed, and the resulting positions, angles, rects or sibling order are compared with values
 * worked out by hand. The Transforms fixture owns a TestWorld, so one exists before a test body
 * creates its first object. Positions and angles are compared through ExpectNear, because
 * rotations and divisions by scale leave small float errors.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "support/TestWorld.h"

namespace {

// Compares by component with an absolute tolerance of 1e-4, so 0.00005 in place of 0 passes. A NaN
// component fails, which the collapsed-parent test relies on.
void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class Transforms : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so objects and settings kept in this world do
    // not pass from one test to the next.
    testing_support::TestWorld world;
};

TEST_F(Transforms, EulerAnglesRoundTripIncludingAFlip) {
    for (engine::Vector3 degrees :
         {engine::Vector3(0, 180, 0), engine::Vector3(0, 0, 90), engine::Vector3(30, 45, 60)}) {
        auto* object = engine::GameObject::Create("A");
        object->GetTransform()->SetLocalEulerAngles(degrees);
        // The same triple must come back, not merely the same rotation: (180, 0, 180) turns an
        // object exactly as (0, 180, 0) does, but would fail here.
        ExpectNear(object->GetTransform()->LocalEulerAngles(), degrees);
    }
    // A (0, 180, 0) flip mirrors x.
    auto* flipped = engine::GameObject::Create("F");
    flipped->GetTransform()->SetLocalEulerAngles({0, 180, 0});
    ExpectNear(flipped->GetTransform()->TransformPoint({1, 0, 0}), {-1, 0, 0});
}

TEST_F(Transforms, SetParentKeepsWorldOrLocalValues) {
    auto* parent = engine::GameObject::Create("P");
    parent->GetTransform()->SetPosition({10, 0, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    auto* child = engine::GameObject::Create("C");
    child->GetTransform()->SetPosition({4, 2, 0});

    child->GetTransform()->SetParent(parent->GetTransform(), true);
    ExpectNear(child->GetTransform()->Position(), {4, 2, 0});
    // Keeping the world position means solving for the local one through the parent's move and
    // scale: (4 - 10) / 2 = -3 and 2 / 2 = 1.
    ExpectNear(child->GetTransform()->LocalPosition(), {-3, 1, 0});

    auto* other = engine::GameObject::Create("O");
    other->GetTransform()->SetPosition({1, 1, 0});
    other->GetTransform()->SetParent(parent->GetTransform(), false);
    // With false the local values stay (1, 1, 0) and the world position changes instead: 10 + 2 *
    // 1 = 12 and 0 + 2 * 1 = 2.
    ExpectNear(other->GetTransform()->Position(), {12, 2, 0});
}

// At the top of the scene and under a moved, scaled parent alike, the world x and y are set and
// the world z kept; a place beyond float range moves nothing.
TEST_F(Transforms, SetPositionXYKeepsTheWorldDepth) {
    auto* parent = engine::GameObject::Create("P");
    parent->GetTransform()->SetPosition({10, 0, 5});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    auto* child = engine::GameObject::Create("C");
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    child->GetTransform()->SetLocalPosition({1, 1, 1});
    auto* root = engine::GameObject::Create("R");
    root->GetTransform()->SetPosition({0, 0, 7});
    // Both objects start at world depth 7, the child through its parent as 5 + 2 * 1 and the root
    // directly, so one loop body covers both.
    for (engine::GameObject* object : {child, root}) {
        SCOPED_TRACE(object->Name());
        engine::Transform* t = object->GetTransform();
        const float depth = t->Position().z;
        t->SetPositionXY(3, -4);
        ExpectNear(t->Position(), {3, -4, depth});
        // An infinite x must reject the whole call: y stays -4 although the 1 passed for it is a
        // usable value.
        t->SetPositionXY(std::numeric_limits<float>::infinity(), 1);
        ExpectNear(t->Position(), {3, -4, depth});
    }
}

TEST_F(Transforms, TranslateMovesAlongOwnAxesAndSiblingsReorder) {
    auto* object = engine::GameObject::Create("A");
    object->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    object->GetTransform()->Translate({1, 0, 0});
    // After a quarter turn about z the object's own x axis points along world y, so a step of (1,
    // 0, 0) lands at (0, 1, 0).
    ExpectNear(object->GetTransform()->Position(), {0, 1, 0});

    auto* parent = engine::GameObject::Create("P");
    auto* a = engine::GameObject::Create("a", parent->GetTransform());
    auto* b = engine::GameObject::Create("b", parent->GetTransform());
    // Children start in creation order, a at 0 and b at 1. Moving a to the end shifts b down to 0.
    a->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(parent->GetTransform()->GetChild(0), b->GetTransform());
    EXPECT_EQ(a->GetTransform()->GetSiblingIndex(), 1);
}

TEST_F(Transforms, RectTransformFollowsAnchorsAndPivot) {
    auto* canvas = engine::GameObject::Create("Canvas", nullptr, true);
    auto* root = static_cast<engine::RectTransform*>(canvas->GetTransform());
    root->sizeDelta = {1080, 1920};
    auto* corner = engine::GameObject::Create("Corner", root, true);
    auto* rect = static_cast<engine::RectTransform*>(corner->GetTransform());
    rect->anchorMin = rect->anchorMax = {1, 1};
    rect->pivot = {1, 1};
    rect->sizeDelta = {100, 50};
    rect->anchoredPosition = {-10, -20};
    // Both anchors sit at the root's top right corner, (540, 960) from its centre. Adding the
    // anchored position gives 540 - 10 = 530 and 960 - 20 = 940.
    ExpectNear(rect->LocalPosition(), {530, 940, 0});
    // The rect is measured from the pivot. A pivot at the right edge puts the left edge a full
    // width of 100 to its left.
    EXPECT_EQ(rect->GetRect().x, -100.0f);

    auto* stretch = engine::GameObject::Create("Stretch", root, true);
    auto* full = static_cast<engine::RectTransform*>(stretch->GetTransform());
    full->anchorMin = {0, 0};
    full->anchorMax = {1, 1};
    full->sizeDelta = {-80, 0};
    // With the anchors apart, sizeDelta is added to the span between them: 1080 - 80 = 1000 wide
    // and 1920 + 0 high.
    EXPECT_EQ(full->Size(), engine::Vector2(1000, 1920));

    // Setting a local position writes back to anchoredPosition. Reaching the root's centre from
    // the corner anchor takes 0 - 540 and 0 - 960.
    rect->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(rect->anchoredPosition, engine::Vector2(-540, -960));
}

// A parent of scale 0 has no inverse: no local position reaches the asked world position, so
// the local position stays what it was instead of becoming NaN.
TEST_F(Transforms, SetPositionUnderACollapsedParent_KeepsTheLocalPositionFinite) {
    // One zero axis is enough to lose the inverse, so scales collapsed only in x or only in y must
    // behave like the fully zero one.
    for (engine::Vector3 scale :
         {engine::Vector3(0, 0, 0), engine::Vector3(0, 1, 1), engine::Vector3(1, 0, 1)}) {
        auto* parent = engine::GameObject::Create("P");
        parent->GetTransform()->SetPosition({1, 2, 0});
        parent->GetTransform()->SetLocalScale(scale);
        auto* child = engine::GameObject::Create("C", parent->GetTransform());
        child->GetTransform()->SetLocalPosition({5, 6, 0});

        child->GetTransform()->SetPosition({7, 8, 0});
        ExpectNear(child->GetTransform()->LocalPosition(), {5, 6, 0});
        child->GetTransform()->Translate({1, 1, 0});
        ExpectNear(child->GetTransform()->LocalPosition(), {5, 6, 0});

        // Restoring the scale shows that the refused calls left nothing behind: the same request
        // now gives 7 - 1 = 6 and 8 - 2 = 6.
        parent->GetTransform()->SetLocalScale({1, 1, 1});
        child->GetTransform()->SetPosition({7, 8, 0});
        ExpectNear(child->GetTransform()->LocalPosition(), {6, 6, 0});
    }
}

}  // namespace
