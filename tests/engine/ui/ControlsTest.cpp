/*
 * Tests buttons, sliders, event triggers and layout groups by feeding pointer input into a UI
 * scene and stepping the world. Controls with bound calls are built from scene JSON, and their
 * calls go to a ControlReceiver, which records them as text in the order they arrive. The Controls
 * fixture owns the scene and moves loaded objects under its canvas. Injected input takes effect in
 * the next world step, so the tests step before they check.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiTestScene.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/reflect/Register.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"

namespace controls_test {

using engine::Input;
using engine::Vector2;

// The receiver that scene data binds the controls to.
class ControlReceiver : public engine::Component {
    TB_COMPONENT(ControlReceiver)
  public:
    // Tests compare the whole list, so a missing, extra or reordered call fails.
    std::vector<std::string> calls;
    void OnStart() { calls.push_back("OnStart"); }
    // std::to_string prints six decimals, so 0.25 is recorded as "OnVolume 0.250000".
    void OnVolume(float value) { calls.push_back("OnVolume " + std::to_string(value)); }
    void OnVolumeChanged(bool byDrag) {
        calls.push_back(std::string("OnVolumeChanged ") + (byDrag ? "true" : "false"));
    }
    void Named(std::string text) { calls.push_back("Named " + text); }
};
// The "method" entries in the JSON below are looked up by these names.
TB_REGISTER(ControlReceiver, engine::Component) {
    r.Method("OnStart", &ControlReceiver::OnStart);
    r.Method("OnVolume", &ControlReceiver::OnVolume);
    r.Method("OnVolumeChanged", &ControlReceiver::OnVolumeChanged);
    r.Method("Named", &ControlReceiver::Named);
}

using Calls = std::vector<std::string>;

class Controls : public ::testing::Test {
  protected:
    // Builds scene data under the canvas; returns the named object's component.
    template <class T>
    T* Build(const char* json, const char* name) {
        std::vector<engine::GameObject*> roots;
        EXPECT_TRUE(
            engine::SceneLoader::AddObjects(nlohmann::json::parse(json), "Controls.scene.json", &roots));
        // The loader creates the roots outside the canvas. Passing false keeps their local
        // placement, so the rects from the data apply relative to the canvas.
        for (engine::GameObject* root : roots)
            root->GetTransform()->SetParent(scene.canvas->GetTransform(), false);
        engine::GameObject* object = Input::FindByPath(name);
        // Null when either the object or the component is missing, which callers can test with
        // ASSERT_NE.
        return object ? object->GetComponent<T>() : nullptr;
    }
    ControlReceiver* ReceiverNamed(const char* name) {
        // There is no null check: the name must belong to an object that Build has already
        // created.
        return Input::FindByPath(name)->GetComponent<ControlReceiver>();
    }

    ui_test::UiTestScene scene;
    // Initialised from scene, so it has to stay declared after it.
    Vector2 centre = scene.ScreenOf({0.0f, 0.0f});
};

TEST_F(Controls, ButtonRunsItsCallsWhenTappedWhileInteractable) {
    auto* button = Build<engine::Button>(R"({"objects": [
        {"name": "Manager", "id": "manager", "components": [{"type": "ControlReceiver"}]},
        {"name": "Start_Bt", "rect": {"size": [300, 120]}, "components": [{"type": "Image"},
         {"type": "Button", "onClick": [{"target": {"ref": "manager"}, "method": "OnStart"},
                                        {"target": {"ref": "manager"}, "method": "Named", "arg": "开始"}]}]}]})",
                                         "Start_Bt");
    ASSERT_NE(button, nullptr);
    int codeListener = 0;
    // A listener added in code runs alongside the calls from the data, which gives a second,
    // independent count of clicks.
    button->onClick.AddListener([&](const engine::Arg&) { ++codeListener; });
    ControlReceiver* manager = ReceiverNamed("Manager");

    scene.Tap(centre);
    // Both calls run in the order of the data, the second with its own "arg".
    EXPECT_EQ(manager->calls, (Calls{"OnStart", "Named 开始"}));
    EXPECT_EQ(codeListener, 1);

    button->interactable = false;
    scene.Tap(centre);
    // The group sits on the canvas object, above the button, so its flag has to reach the button
    // through the hierarchy.
    auto* group = scene.canvas->GetGameObject()->AddComponent<engine::CanvasGroup>();
    button->interactable = true;
    group->interactable = false;
    scene.Tap(centre);
    EXPECT_EQ(codeListener, 1) << "neither a disabled button nor one in a disabled group clicks";

    group->interactable = true;
    // The button is 300 wide and centred, so it reaches from -150 to 150; 400 is well outside.
    scene.Tap(scene.ScreenOf({400.0f, 0.0f}));
    EXPECT_EQ(codeListener, 1) << "a tap beside the button";
    // The tap works again with both flags restored, so it was the flags that held back the earlier
    // ones.
    scene.Tap(centre);
    EXPECT_EQ(codeListener, 2);
}

TEST_F(Controls, ButtonShowsPressedAndDisabledTints) {
    auto* image = scene.AddImage("Bt", {0.0f, 0.0f}, {200.0f, 200.0f});
    auto* button = image->GetGameObject()->AddComponent<engine::Button>();
    // The tint is brought up to date during a step, so each change of state below is followed by
    // one.
    scene.world.Step();
    EXPECT_EQ(image->Tint(), button->normalColor);
    Input::InjectPointerDown(centre);
    scene.world.Step();
    EXPECT_EQ(image->Tint(), button->pressedColor);
    Input::InjectPointerUp(centre);
    scene.world.Step();
    EXPECT_EQ(image->Tint(), button->normalColor);
    button->interactable = false;
    scene.world.Step();
    EXPECT_EQ(image->Tint(), button->disabledColor);
}

TEST_F(Controls, SliderFollowsThePointerAndReportsItsValue) {
    auto* slider = Build<engine::Slider>(R"({"objects": [
        {"name": "Menu", "id": "menu", "components": [{"type": "ControlReceiver"}]},
        {"name": "VolumeSlider", "rect": {"size": [600, 60]},
         "components": [{"type": "Image"}, {"type": "Slider", "value": 0.5,
            "fillRect": {"ref": "fill"}, "handleRect": {"ref": "handle"},
            "onValueChanged": [{"target": {"ref": "menu"}, "method": "OnVolume"},
                               {"target": {"ref": "menu"}, "method": "OnVolumeChanged", "arg": true}]}],
         "children": [
            {"name": "Fill Area", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
             "children": [{"name": "Fill", "id": "fill", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [0, 0]}}]},
            {"name": "Handle Slide Area", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
             "children": [{"name": "Handle", "id": "handle", "rect": {"size": [40, 60]}, "components": [{"type": "Image"}]}]}]}]})",
                                         "VolumeSlider");
    // The slider is 600 units wide and centred, so its value is (x + 300) / 600: -150 gives 0.25,
    // -144 gives 0.26 and 150 gives 0.75.
    ASSERT_NE(slider, nullptr);
    ControlReceiver* menu = ReceiverNamed("Menu");
    scene.world.Step();
    auto* fill = dynamic_cast<engine::RectTransform*>(slider->fillRect.Get());
    // The fill is stretched by its right anchor, which equals the slider's value as a fraction of
    // its range.
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.5f) << "the fill shows the value from the data";

    // Press at a quarter of the track, drag to the far right (past the end).
    Input::InjectPointerDown(scene.ScreenOf({-150.0f, 0.0f}));
    scene.world.Step();
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-3f);
    // Six pixels: less than the drag threshold, yet a slider follows at once.
    Input::InjectPointerMove(scene.ScreenOf({-144.0f, 0.0f}));
    scene.world.Step();
    EXPECT_NEAR(slider->Value(), 0.26f, 1e-3f);
    Input::InjectPointerMove(scene.ScreenOf({150.0f, 0.0f}));
    scene.world.Step();
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-3f);
    // The position 500 lies beyond the right end at 300, so the value stops at 1. Move and release
    // are both handled in the one step below, and the value is still reported only once.
    Input::InjectPointerMove(scene.ScreenOf({500.0f, 0.0f}));
    Input::InjectPointerUp(scene.ScreenOf({500.0f, 0.0f}));
    scene.world.Step();
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.0f);
    EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform*>(slider->handleRect.Get())->anchorMin.x, 1.0f);
    // Each change runs both calls in data order. OnVolume has no "arg" and receives the slider's
    // new value, while OnVolumeChanged receives the fixed true from the data. Neither the initial
    // 0.5 nor the release adds an entry.
    EXPECT_EQ(menu->calls, (Calls{"OnVolume 0.250000", "OnVolumeChanged true", "OnVolume 0.260000",
                                  "OnVolumeChanged true", "OnVolume 0.750000", "OnVolumeChanged true",
                                  "OnVolume 1.000000", "OnVolumeChanged true"}));

    // Code sets values; without notice when asked.
    menu->calls.clear();
    slider->SetValueWithoutNotify(0.1f);
    EXPECT_TRUE(menu->calls.empty());
    // The value is already 0.1 from the line above, so setting it again is not a change.
    slider->SetValue(0.1f);
    EXPECT_TRUE(menu->calls.empty()) << "no change, no notice";
    slider->wholeNumbers = true;
    slider->maxValue = 10.0f;
    // With whole numbers in the range 0 to 10, 3.4 is rounded to 3; the -5 below is held at the
    // lower end, 0.
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
    slider->SetValue(-5.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
}

TEST_F(Controls, EventTriggerBindsPointerEventsToCalls) {
    // The result of Build is not needed, because the test watches only the receiver. As the args
    // show, event 2 is the press, 5 the drag, 3 the release and 4 the click.
    Build<engine::EventTrigger>(R"({"objects": [
        {"name": "Follower", "id": "follower", "components": [{"type": "ControlReceiver"}]},
        {"name": "Item", "rect": {"size": [200, 200]}, "components": [{"type": "Image"}, {"type": "EventTrigger",
          "triggers": [{"eventID": 2, "callback": [{"target": {"ref": "follower"}, "method": "Named", "arg": "down"}]},
                       {"eventID": 5, "callback": [{"target": {"ref": "follower"}, "method": "Named", "arg": "drag"}]},
                       {"eventID": 3, "callback": [{"target": {"ref": "follower"}, "method": "Named", "arg": "up"}]},
                       {"eventID": 4, "callback": [{"target": {"ref": "follower"}, "method": "Named", "arg": "click"}]}]}]}]})",
                                "Item");
    ControlReceiver* follower = ReceiverNamed("Follower");
    Input::InjectPointerDown(centre);
    scene.world.Step();
    // Twenty pixels are enough to count as a drag, yet the pointer stays on the 200-wide item, so
    // the release happens over it.
    Input::InjectPointerMove({centre.x + 20.0f, centre.y});
    scene.world.Step();
    Input::InjectPointerUp({centre.x + 20.0f, centre.y});
    scene.world.Step();
    // The release is reported before the click.
    EXPECT_EQ(follower->calls, (Calls{"Named down", "Named drag", "Named up", "Named click"}))
        << "dragging the object that took the press still clicks when released on it";
}

TEST_F(Controls, LayoutGroupLinesUpActiveChildren) {
    auto* column = scene.AddNode("Column", {0.0f, 0.0f}, {400.0f, 1000.0f});
    auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
    // The third number is the top padding, 20 in the sum below. The first two are equal, so they
    // do not shift the centred children sideways.
    layout->padding = {10.0f, 10.0f, 20.0f, 0.0f};
    layout->spacing = 30.0f;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    // The odd starting position must be overwritten by the layout.
    auto* a = scene.AddNode("A", {123.0f, 456.0f}, {100.0f, 100.0f}, column);
    auto* hidden = scene.AddNode("Hidden", {0.0f, 0.0f}, {100.0f, 100.0f}, column);
    auto* b = scene.AddNode("B", {0.0f, 0.0f}, {200.0f, 50.0f}, column);
    // An inactive child takes neither height nor spacing. If Hidden counted, B would sit 130 units
    // lower.
    hidden->SetActive(false);
    layout->Rebuild();

    auto centreOf = [](engine::GameObject* object) {
        // Positions are relative to the middle of the parent, so the 1000-high column has its top
        // edge at 500.
        return engine::Vector2(object->GetTransform()->LocalPosition());
    };
    // From the top edge (y = 500) down: padding 20, A (100 high), spacing 30, B (50 high).
    EXPECT_EQ(centreOf(a), Vector2(0.0f, 500.0f - 20.0f - 50.0f));
    // 500 - 20 - 100 - 30 - 25 = 325, the middle of B.
    EXPECT_EQ(centreOf(b), Vector2(0.0f, 500.0f - 20.0f - 100.0f - 30.0f - 25.0f));

    auto* row = scene.AddNode("Row", {0.0f, 0.0f}, {1000.0f, 200.0f});
    auto* horizontal = row->AddComponent<engine::HorizontalLayoutGroup>();
    horizontal->spacing = 10.0f;
    horizontal->childAlignment = engine::TextAnchor::LowerLeft;
    auto* c = scene.AddNode("C", {0.0f, 0.0f}, {100.0f, 40.0f}, row);
    auto* d = scene.AddNode("D", {0.0f, 0.0f}, {300.0f, 80.0f}, row);
    scene.world.Step();  // layout is rebuilt every frame too
    // The row's lower left corner is (-500, -100), and half of C's size is added to it: (-450,
    // -80).
    EXPECT_EQ(centreOf(c), Vector2(-500.0f + 50.0f, -100.0f + 20.0f));
    // D starts after C's 100 and the spacing of 10, and half its own width is 150, so x is -240.
    // Its lower edge also rests on the bottom, so y is -60.
    EXPECT_EQ(centreOf(d), Vector2(-500.0f + 110.0f + 150.0f, -100.0f + 40.0f));
}

}  // namespace controls_test
