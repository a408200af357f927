/*
 * Checks the QBUtility calls that read or change engine state: platform language and network,
 * scene objects, transforms and the seeded random source. The device tests set a platform value,
 * query QBUtility and then set the value again, because it would otherwise carry over into later
 * tests. The scene tests build objects in the fixture's world and compare pointers or transforms
 * after the call. Where objects are destroyed, the world is stepped before the result is read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "foundation/utility/QBUtility.h"
#include "support/TestWorld.h"

namespace {

using Quenby::QBUtility;

TEST(QBUtilityDevice, IsChineseOnlyForSimplifiedAndPlainChinese) {
    struct Case {
        const char* language;
        bool chinese;
    };
    const Case cases[] = {
        {"ChineseSimplified", true},   {"Chinese", true}, {"zh_CN.UTF-8", true},
        {"ChineseTraditional", false}, {"zh_TW", false},  {"English", false},
        {"Japanese", false},
    };
    for (const Case& c : cases) {
        engine::Platform::SetLanguageOverride(c.language);
        EXPECT_EQ(QBUtility::IsChinese(), c.chinese) << c.language;
    }
    engine::Platform::SetLanguageOverride("");
}

TEST(QBUtilityDevice, IsWifiOnlyOnALocalAreaNetwork) {
    // Read before the loop overwrites it, so that the end of the test can put the same value back.
    const engine::NetworkReachability previous = engine::Platform::InternetReachability();
    using engine::NetworkReachability;
    for (auto [reachability, wifi] : {std::pair{NetworkReachability::ReachableViaLocalAreaNetwork, true},
                                      std::pair{NetworkReachability::ReachableViaCarrierDataNetwork, false},
                                      std::pair{NetworkReachability::NotReachable, false}}) {
        engine::Platform::SetInternetReachability(reachability);
        EXPECT_EQ(QBUtility::IsWifi(), wifi);
    }
    engine::Platform::SetInternetReachability(previous);
}

// gtest constructs a new fixture object for each test, so every scene test starts with a newly
// built world_.
class QBUtilitySceneTest : public ::testing::Test {
  protected:
    testing_support::TestWorld world_;
};

TEST_F(QBUtilitySceneTest, GetTopObjectFindsTheFirstRootWithTheExactName) {
    engine::GameObject* first = engine::GameObject::Create("Canvas");
    // A second root with the same name makes the lookup ambiguous; the expected answer is the one
    // created first.
    engine::GameObject::Create("Canvas");
    engine::GameObject::Create("Nested", first->GetTransform());
    // An inactive root must still be found, so the lookup may not skip objects that are switched
    // off.
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    hidden->SetActive(false);

    EXPECT_EQ(QBUtility::GetTopObject("Canvas"), first);
    EXPECT_EQ(QBUtility::GetTopObject("Hidden"), hidden);
    EXPECT_EQ(QBUtility::GetTopObject("Nested"), nullptr);
    // Differs from the existing root only in the case of one letter, so the comparison must be
    // case-sensitive.
    EXPECT_EQ(QBUtility::GetTopObject("canvas"), nullptr);
    EXPECT_EQ(QBUtility::GetTopObject(""), nullptr);
}

TEST_F(QBUtilitySceneTest, DestroyChildrenRemovesEveryChildButTheNode) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::Transform* node = parent->GetTransform();
    // Refs rather than raw pointers, because they are tested after the objects are gone: a Ref
    // then reads as false, while a raw pointer would dangle.
    std::vector<engine::Ref<engine::GameObject>> children;
    for (const char* name : {"a", "b", "c"}) children.emplace_back(engine::GameObject::Create(name, node));
    // Gives "b" a child of its own, so the call meets a subtree and not just leaves.
    engine::GameObject::Create("grandchild", children[1]->GetTransform());

    QBUtility::DestroyChildren(*node);
    // The results are read after a step, so the children need not be gone the moment the call
    // returns.
    world_.Step();
    EXPECT_EQ(node->ChildCount(), 0);
    for (const auto& child : children) EXPECT_FALSE(child);
    EXPECT_EQ(QBUtility::GetTopObject("Parent"), parent);

    // A node without children is left as it is.
    QBUtility::DestroyChildren(*node);
    world_.Step();
    EXPECT_EQ(QBUtility::GetTopObject("Parent"), parent);
}

TEST_F(QBUtilitySceneTest, ResetLocalTransformKeepsOnlyTheParentsPlacement) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // Before the reset the child's world x is 5 + 1 = 6. Afterwards its local offset is 0, so 5 +
    // 0 = 5 remains from the parent.
    parent->GetTransform()->SetLocalPosition({5, 0, 0});
    engine::Transform* child = engine::GameObject::Create("Child", parent->GetTransform())->GetTransform();
    child->SetLocalPosition({1, 2, 3});
    child->SetLocalEulerAngles({0, 0, 45});
    child->SetLocalScale({2, 2, 2});

    QBUtility::ResetLocalTransform(*child);
    EXPECT_EQ(child->LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(child->LocalScale(), engine::Vector3(1, 1, 1));
    // The identity rotation, with w as the first argument.
    EXPECT_EQ(child->LocalRotation(), engine::Quaternion(1, 0, 0, 0));
    EXPECT_NEAR(child->Position().x, 5.0f, 1e-5f);
}

TEST(QBUtilityRandom, PicksRepeatWithTheGamesSeed) {
    const std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    // Makes 20 picks that leave the list alone, then empties a copy through the deleting variant:
    // 20 + 8 = 28 values per call. The copy keeps items whole, so the second run starts from the
    // same list.
    auto draw = [&] {
        std::vector<int> picks;
        for (int i = 0; i < 20; ++i) picks.push_back(*QBUtility::GetRandomItemFromList(items));
        std::vector<int> pool = items;
        while (auto item = QBUtility::GetRandomItemFromListDelete(pool)) picks.push_back(*item);
        return picks;
    };
    engine::Random::Seed(2026);
    const std::vector<int> first = draw();
    // Without seeding again, the second run would continue the random sequence where the first one
    // stopped.
    engine::Random::Seed(2026);
    EXPECT_EQ(draw(), first);
}

}  // namespace
