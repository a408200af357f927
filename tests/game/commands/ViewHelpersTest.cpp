/*
 * Checks small view components in two ways. The first fixture loads a stage whose scripts run in
 * the frame stepped by SetUp, so its tests mostly look at the state left behind or invoke a
 * button's click event and read the marks that flowchart blocks leave in a shared list. The second
 * builds a single rectangle in code and passes vertices straight to the flipper's mesh hook,
 * without stepping a frame. The expected positions there are worked out from the rectangle's
 * centre.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/ButtonClickedCustom.h"
#include "commands/QBUIFlippable.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/Menu.h"
#include "game/GameTestWorld.h"
#include "game/TestComponents.h"

namespace {

using game_test::MarkCommand;
using Names = std::vector<std::string>;

// The blocks cover the ways of naming a button: by name, by a reference that also carries another
// button's name, by the name of an object that has no Button, and by a name that is not in the
// scene yet. The objects after them begin in the state opposite to the one their script should
// leave, so an unchanged value shows up as a failure.
constexpr const char* kStage = R"({"objects": [
  {"name": "Go_Bt", "id": "go", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]},
  {"name": "Other_Bt", "id": "other", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]},
  {"name": "JustAnImage", "rect": {}, "components": [{"type": "Image"}]},
  {"name": "Buttons", "components": [{"type": "Flowchart", "blocks": [
    {"name": "ByName", "eventHandler": {"type": "ButtonClickedCustom", "mButtonName": "Go_Bt"},
     "commands": [{"type": "MarkCommand", "mark": "by name"}]},
    {"name": "ByField", "eventHandler": {"type": "ButtonClickedCustom", "targetButton": {"ref": "other", "component": "Button"},
                                         "mButtonName": "Go_Bt"},
     "commands": [{"type": "MarkCommand", "mark": "by field"}]},
    {"name": "NoButton", "eventHandler": {"type": "ButtonClickedCustom", "mButtonName": "JustAnImage"},
     "commands": [{"type": "MarkCommand", "mark": "no button"}]},
    {"name": "Later", "eventHandler": {"type": "ButtonClickedCustom", "mButtonName": "Later_Bt"},
     "commands": [{"type": "MarkCommand", "mark": "later"}]}
  ]}]},
  {"name": "Hidden", "rect": {}, "components": [{"type": "Image"}, {"type": "HideObjectScript"}],
   "children": [{"name": "HiddenChild", "rect": {}, "components": [{"type": "Image"}]}]},
  {"name": "Shown", "rect": {}, "components": [{"type": "Image", "color": "#00000000", "raycastTarget": false},
                                              {"type": "ShowObjectScript"}],
   "children": [{"name": "ShownChild", "rect": {}, "components": [{"type": "Image", "color": "#FF000080", "raycastTarget": false}]}]},
  {"name": "Deaf", "rect": {}, "components": [{"type": "Image"}, {"type": "Text", "text": "x"}, {"type": "HideRaycastScript"}],
   "children": [{"name": "DeafChild", "rect": {}, "components": [{"type": "Image"}]}]},
  {"name": "NotUi", "components": [{"type": "HideObjectScript"}]}
]})";

class ViewHelpers : public ::testing::Test {
  protected:
    void SetUp() override {
        game.AddObjects(kStage);
        // The list of marks is static and outlives a test, so it is emptied before the blocks of
        // this stage can run.
        MarkCommand::Marks().clear();
        game.Step();
    }
    // The result of Find is used unchecked, so the name must be that of an object Find can reach.
    static engine::Button* ButtonOf(const char* name) {
        return engine::GameObject::Find(name)->GetComponent<engine::Button>();
    }
    static engine::Image* ImageOf(engine::GameObject* object) {
        return object->GetComponent<engine::Image>();
    }
    // A root object by name, active or not.
    static engine::GameObject* Root(std::string_view name) {
        // Children are not searched, and the first root with the name wins. HiddenChild is
        // therefore reached through its parent's transform.
        for (const auto& root : engine::Scene::Active().Roots())
            if (root->Name() == name) return root.get();
        return nullptr;
    }

    game_test::GameTestWorld game;
};

TEST_F(ViewHelpers, ButtonClickedCustomFindsItsButtonByName) {
    // Invoking the event stands in for a tap, so no pointer or layout is involved. ByField carries
    // the name Go_Bt too, and a second mark here would mean that its name was used.
    ButtonOf("Go_Bt")->onClick.Invoke();
    EXPECT_EQ(MarkCommand::Marks(), Names{"by name"});
}

TEST_F(ViewHelpers, ButtonClickedCustomWithAButtonSetIgnoresTheName) {
    // The block has both a button reference and the name of another button; the reference decides.
    ButtonOf("Other_Bt")->onClick.Invoke();
    EXPECT_EQ(MarkCommand::Marks(), Names{"by field"});
}

TEST_F(ViewHelpers, ButtonClickedCustomFindsNoButtonMadeAfterStart) {
    // SetUp has already stepped a frame, so the handler looked for Later_Bt while there was none.
    // The button added now stays without a listener.
    game.AddObjects(
        R"({"objects": [{"name": "Later_Bt", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]}]})");
    game.Step();
    ButtonOf("Later_Bt")->onClick.Invoke();
    EXPECT_TRUE(MarkCommand::Marks().empty());
}

TEST_F(ViewHelpers, ButtonClickedCustomListensOnceAfterBeingSwitchedOffAndOn) {
    engine::GameObject* buttons = engine::GameObject::Find("Buttons");
    // Off and on again within one frame. No mark would mean that the listener was lost, and two
    // marks that it was added a second time.
    buttons->SetActive(false);
    buttons->SetActive(true);
    game.Step();
    ButtonOf("Go_Bt")->onClick.Invoke();
    EXPECT_EQ(MarkCommand::Marks(), Names{"by name"});
}

TEST_F(ViewHelpers, ButtonClickedCustomIsAUiHandlerOfTheMenu) {
    // The entry is looked up by the type name, while the name shown in the menu is a different
    // text, so both spellings matter.
    const flow::MenuEntry* entry = flow::Menu::Find("ButtonClickedCustom");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->kind, flow::MenuKind::EventHandler);
    EXPECT_EQ(entry->category, "UI");
    EXPECT_EQ(entry->name, "ButtonCustom Clicked");
    EXPECT_EQ(entry->help, "The block will execute when the user clicks on the target UI button object.");
}

TEST_F(ViewHelpers, HideObjectScriptFadesTheImagesOutAndHidesTheObject) {
    // The script has already switched the object off during SetUp, so it is looked up among the
    // roots, which include inactive objects.
    engine::GameObject* hidden = Root("Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->ActiveSelf());
    // The child carries no script of its own; its image is changed by the script on the parent.
    for (engine::GameObject* object : {hidden, hidden->GetTransform()->GetChild(0)->GetGameObject()}) {
        EXPECT_EQ(ImageOf(object)->color.a, 0.0f) << object->Name();
        EXPECT_FALSE(ImageOf(object)->raycastTarget) << object->Name();
    }
}

// NotUi has neither a rectangle nor an Image, so the script must get past the missing image and
// still switch the object off.
TEST_F(ViewHelpers, HideObjectScriptWithoutAnImageOnlyHidesTheObject) {
    engine::GameObject* plain = Root("NotUi");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->ActiveSelf());
}

// The parent starts transparent black and the child half transparent red, both deaf to touches, so
// colour, alpha and touch flag all have to change on both.
TEST_F(ViewHelpers, ShowObjectScriptMakesTheImagesOpaqueWhiteAndTouchable) {
    engine::GameObject* shown = engine::GameObject::Find("Shown");
    ASSERT_NE(shown, nullptr);
    for (engine::GameObject* object : {shown, engine::GameObject::Find("ShownChild")}) {
        const engine::Color c = ImageOf(object)->color;
        // With no channel above 1, the sum reaches 4 only if red, green, blue and alpha are all 1.
        EXPECT_EQ(c.r + c.g + c.b + c.a, 4.0f) << object->Name();
        EXPECT_TRUE(ImageOf(object)->raycastTarget) << object->Name();
    }
}

// Deaf holds two graphics, an Image and a Text, so stopping at the first one would fail. The
// child's image keeps its touches, unlike in the hide and show scripts, which reach down to
// children.
TEST_F(ViewHelpers, HideRaycastScriptTurnsOffTouchesOfEveryGraphicOnItsObjectOnly) {
    engine::GameObject* deaf = engine::GameObject::Find("Deaf");
    EXPECT_FALSE(deaf->GetComponent<engine::Image>()->raycastTarget);
    EXPECT_FALSE(deaf->GetComponent<engine::Text>()->raycastTarget);
    EXPECT_TRUE(ImageOf(engine::GameObject::Find("DeafChild"))->raycastTarget);
}

// A 100 x 50 rectangle with its pivot at the bottom left: its centre is (50, 25).
class Flipping : public ::testing::Test {
  protected:
    Flipping() {
        // The last argument gives the object a RectTransform, which the static_cast on the next
        // line relies on. The flipper is added last because it looks for the rectangle when it is
        // added.
        object = engine::GameObject::Create("Flag", nullptr, true);
        auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
        rect->sizeDelta = {100, 50};
        rect->pivot = {0, 0};
        object->AddComponent<engine::Image>();
        flipper = object->AddComponent<game::QBUIFlippable>();
    }
    // Each call builds a new mesh. The points are lopsided on both axes, so a flip on the wrong
    // axis shows, and z is 3 so that a lost depth would show too.
    std::vector<engine::UIVertex> Triangle() const {
        return {{{10, 5, 3}, {1, 0, 0, 1}, {0, 0}},
                {{100, 0, 3}, {0, 1, 0, 1}, {1, 0}},
                {{30, 50, 3}, {0, 0, 1, 1}, {0.5f, 1}}};
    }
    // Works on a new triangle each time, so a result depends on the flipper's present settings and
    // not on earlier flips.
    std::vector<engine::Vector3> Flipped() {
        std::vector<engine::UIVertex> mesh = Triangle();
        flipper->ModifyMesh(mesh);
        std::vector<engine::Vector3> positions;
        for (std::size_t i = 0; i < mesh.size(); ++i) {
            // Texture coordinates and colours must stay with their vertices. Only the positions
            // move, and that is what mirrors the picture.
            EXPECT_EQ(mesh[i].uv, Triangle()[i].uv);
            EXPECT_EQ(mesh[i].color.r, Triangle()[i].color.r);
            positions.push_back(mesh[i].position);
        }
        return positions;
    }

    // Declared first, so the world exists before the constructor body creates objects in it.
    testing_support::TestWorld world;
    engine::GameObject* object = nullptr;
    game::QBUIFlippable* flipper = nullptr;
};

TEST_F(Flipping, MirrorsAboutTheCentreOfTheRectangleOnTheAxesAsked) {
    using V = std::vector<engine::Vector3>;
    // Both axes are off at first and the mesh comes back as it was.
    EXPECT_EQ(Flipped(), (V{{10, 5, 3}, {100, 0, 3}, {30, 50, 3}}));
    flipper->horizontal(true);
    // x becomes 2 * 50 - x, so 10 goes to 90, 100 to 0 and 30 to 70, while y stays.
    EXPECT_EQ(Flipped(), (V{{90, 5, 3}, {0, 0, 3}, {70, 50, 3}}));
    flipper->horizontal(false);
    flipper->vertical(true);
    EXPECT_TRUE(flipper->vertical());
    // y becomes 2 * 25 - y, so 5 goes to 45, 0 to 50 and 50 to 0. x is back at its own values
    // because the horizontal flip was switched off.
    EXPECT_EQ(Flipped(), (V{{10, 45, 3}, {100, 50, 3}, {30, 0, 3}}));
}

// The corner (30, 50) goes to (100 - 30, 50 - 50) = (70, 0), whichever axis is applied first.
TEST_F(Flipping, BothAxesTurnThePictureHalfWayRound) {
    flipper->horizontal(true);
    flipper->vertical(true);
    // A half turn about (50, 25) takes p to 2c - p.
    EXPECT_EQ(Flipped(), (std::vector<engine::Vector3>{{90, 45, 3}, {0, 50, 3}, {70, 0, 3}}));
}

TEST_F(Flipping, ASecondFlipperOnTheObjectDoesNothingAndSaysSo) {
    auto* second = object->AddComponent<game::QBUIFlippable>();
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "QBUIFlippable is already on Flag"));
    flipper->horizontal(true);
    // The second flipper is switched on as well, so its doing nothing cannot be put down to its
    // settings.
    second->horizontal(true);
    std::vector<engine::UIVertex> mesh = Triangle();
    flipper->ModifyMesh(mesh);
    // Both work on the same mesh in turn. The first takes x from 10 to 90, and a working second
    // one would take it back to 10.
    second->ModifyMesh(mesh);
    EXPECT_EQ(mesh[0].position, engine::Vector3(90, 5, 3)) << "mirrored once, not back again";
}

// Without a rectangle there is no centre to mirror about, so x stays 10 although the horizontal
// flip is on. The error is logged when the component is added, before a mesh is seen.
TEST(FlippingWithoutRect, AnObjectWithoutARectangleIsNotMirroredAndSaysSo) {
    testing_support::TestWorld world;
    engine::GameObject* object = engine::GameObject::Create("Plain");
    auto* flipper = object->AddComponent<game::QBUIFlippable>();
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "QBUIFlippable needs a RectTransform: Plain"));
    flipper->horizontal(true);
    std::vector<engine::UIVertex> mesh{{{10, 5, 0}, {}, {}}};
    flipper->ModifyMesh(mesh);
    EXPECT_EQ(mesh[0].position, engine::Vector3(10, 5, 0));
}

}  // namespace
