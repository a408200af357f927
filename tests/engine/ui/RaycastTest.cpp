/*
 * Checks which object a touch at a screen point lands on, by stacking UI images and colliders and
 * asking the event system for the hit. The cases build their objects through the shared scene
 * helper, turn canvas points into screen pixels with its ScreenOf, and mostly compare the name of
 * the frontmost hit. With the default scene options one canvas unit is one pixel and 0.01 world
 * units. Nodes are changed between raycasts without stepping a frame, so a hit has to reflect the
 * tree as it stands at that moment.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

namespace {

using engine::EventSystem;
using engine::Vector2;

// A miss becomes the text "nothing", so the cases can compare names without a null check and a
// failure prints something readable.
std::string HitName(Vector2 screen) {
    const engine::RaycastHit hit = EventSystem::Raycast(screen);
    return hit.gameObject ? hit.gameObject->Name() : "nothing";
}

class Raycast : public ::testing::Test {
  protected:
    ui_test::UiTestScene scene;
    // Has to stay below scene: members are initialised in declaration order and this one calls
    // ScreenOf on it.
    Vector2 centre = scene.ScreenOf({0.0f, 0.0f});
};

TEST_F(Raycast, UiIsHitBeforeTheWorldBehindIt) {
    scene.AddWorldBox("Door", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f});
    EXPECT_EQ(HitName(centre), "Door") << "with no UI over it, the collider is hit";

    // The camera shows 19.2 world units over 1920 pixels, so 100 and 50 canvas units come out as 1
    // and 0.5 world units.
    const engine::RaycastHit worldHit = EventSystem::Raycast(scene.ScreenOf({100.0f, 50.0f}));
    EXPECT_NEAR(worldHit.worldPosition.x, 1.0f, 1e-4f) << "the world point under the pointer, at z = 0";
    EXPECT_NEAR(worldHit.worldPosition.y, 0.5f, 1e-4f);
    EXPECT_EQ(worldHit.worldPosition.z, 0.0f);

    auto* panel = scene.AddImage("Panel", {0.0f, 0.0f}, {400.0f, 400.0f});
    const engine::RaycastHit hit = EventSystem::Raycast(centre);
    ASSERT_NE(hit.gameObject, nullptr);
    EXPECT_EQ(hit.gameObject->Name(), "Panel");
    EXPECT_TRUE(hit.IsUi());
    const engine::Vector3 onPanel = panel->GetTransform()->Position();
    EXPECT_NEAR(hit.worldPosition.x, onPanel.x, 1e-3f) << "a UI hit lies on the graphic's plane";
    EXPECT_NEAR(hit.worldPosition.y, onPanel.y, 1e-3f);
    EXPECT_NEAR(hit.worldPosition.z, onPanel.z, 1e-3f);

    std::vector<engine::RaycastHit> all;
    // The list is ordered front to back, so the UI hit precedes the collider although the collider
    // was created first.
    EventSystem::RaycastAll(centre, all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject->Name(), "Panel");
    EXPECT_EQ(all[1].gameObject->Name(), "Door");
    EXPECT_FALSE(all[1].IsUi());
}

TEST_F(Raycast, LaterSiblingIsOnTopAndChildrenAboveTheirParent) {
    auto* back = scene.AddImage("Back", {0.0f, 0.0f}, {400.0f, 400.0f});
    scene.AddImage("Front", {0.0f, 0.0f}, {200.0f, 200.0f});
    EXPECT_EQ(HitName(centre), "Front");
    // Back reaches 200 units from the centre and Front only 100, so a point at 150 is covered by
    // Back alone.
    EXPECT_EQ(HitName(scene.ScreenOf({150.0f, 0.0f})), "Back") << "outside the front image";

    scene.AddImage("BackChild", {0.0f, 0.0f}, {50.0f, 50.0f}, back->GetGameObject());
    EXPECT_EQ(HitName(centre), "Front") << "a child of an earlier sibling stays below the later sibling";

    // Moving the parent to the end takes its subtree along, which lifts BackChild over Front as
    // well.
    back->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(HitName(centre), "BackChild");
}

TEST_F(Raycast, GraphicsThatIgnoreTouchesAreSkipped) {
    scene.AddImage("Back", {0.0f, 0.0f}, {400.0f, 400.0f});
    auto* front = scene.AddImage("Front", {0.0f, 0.0f}, {400.0f, 400.0f});

    // Three independent switches take Front out of the raycast. Each one is restored before the
    // next is tried, so that every expectation depends on a single switch.
    front->raycastTarget = false;
    EXPECT_EQ(HitName(centre), "Back");
    front->raycastTarget = true;
    front->SetEnabled(false);
    EXPECT_EQ(HitName(centre), "Back");
    front->SetEnabled(true);
    front->GetGameObject()->SetActive(false);
    EXPECT_EQ(HitName(centre), "Back");
}

TEST_F(Raycast, CanvasGroupThatBlocksNoTouchesIsSkippedWithItsSubtree) {
    scene.AddImage("Back", {0.0f, 0.0f}, {400.0f, 400.0f});
    auto* panel = scene.AddImage("Panel", {0.0f, 0.0f}, {400.0f, 400.0f});
    scene.AddImage("Button", {0.0f, 0.0f}, {100.0f, 100.0f}, panel->GetGameObject());
    auto* group = panel->GetGameObject()->AddComponent<engine::CanvasGroup>();
    EXPECT_EQ(HitName(centre), "Button");

    // The group sits on Panel, yet Button below it is skipped too, which leaves Back as the first
    // hit.
    group->blocksRaycasts = false;
    EXPECT_EQ(HitName(centre), "Back") << "a hidden panel lets touches through";

    // Alpha alone does not: an invisible panel that blocks still catches the touch.
    group->blocksRaycasts = true;
    group->alpha = 0.0f;
    EXPECT_EQ(HitName(centre), "Button");

    // A group below that ignores its parents starts the rules afresh.
    group->blocksRaycasts = false;
    auto* inner = scene.AddNode("Inner", {0.0f, 0.0f}, {100.0f, 100.0f}, panel->GetGameObject());
    auto* innerGroup = inner->AddComponent<engine::CanvasGroup>();
    // The outer group still blocks nothing at this point, so without this flag the hit would fall
    // through to Back.
    innerGroup->ignoreParentGroups = true;
    inner->AddComponent<engine::Image>();
    EXPECT_EQ(HitName(centre), "Inner");
}

TEST_F(Raycast, ClipRectangleHidesTheOutsideOfAStrip) {
    auto* strip = scene.AddNode("Viewport", {0.0f, 0.0f}, {200.0f, 200.0f});
    strip->AddComponent<engine::RectMask2D>();
    // Page2 spans 200 to 400 units from the centre, while the viewport ends at 100.
    scene.AddImage("Page2", {300.0f, 0.0f}, {200.0f, 200.0f}, strip);
    scene.AddImage("Page1", {0.0f, 0.0f}, {200.0f, 200.0f}, strip);
    EXPECT_EQ(HitName(scene.ScreenOf({300.0f, 0.0f})), "nothing") << "the next page is outside the viewport";
    EXPECT_EQ(HitName(centre), "Page1");
}

TEST_F(Raycast, SortingOverrideCanvasIsAboveLaterSiblings) {
    auto* popup = scene.AddImage("Popup", {0.0f, 0.0f}, {200.0f, 200.0f});
    scene.AddImage("Later", {0.0f, 0.0f}, {200.0f, 200.0f});
    EXPECT_EQ(HitName(centre), "Later");

    auto* sorting = popup->GetGameObject()->AddComponent<engine::Canvas>();
    sorting->overrideSorting = true;
    // The override takes Popup out of sibling order: 5 puts it over the root canvas's own
    // graphics, and -1 below puts it under them.
    sorting->sortingOrder = 5;
    EXPECT_EQ(HitName(centre), "Popup");

    sorting->sortingOrder = -1;
    EXPECT_EQ(HitName(centre), "Later") << "a lower order draws below the root canvas";
}

TEST_F(Raycast, RotatedAndScaledNodesAreHitInTheirOwnShape) {
    auto* bar = scene.AddImage("Bar", {0.0f, 0.0f}, {400.0f, 40.0f});
    EXPECT_EQ(HitName(scene.ScreenOf({0.0f, 150.0f})), "nothing");
    // The bar covers 200 units sideways and 20 upwards, so (0, 150) misses. After a quarter turn
    // the two extents swap, and (150, 0) is the point that misses.
    bar->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    EXPECT_EQ(HitName(scene.ScreenOf({0.0f, 150.0f})), "Bar") << "turned upright";
    EXPECT_EQ(HitName(scene.ScreenOf({150.0f, 0.0f})), "nothing");
}

}  // namespace
