// Paging of the level select strip: labels by language, the slide, and page buttons that ignore
// touches while the strip moves.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameTestWorld.h"
#include "game/Level_Panel.h"
#include "support/TestPaths.h"

namespace screens_test {
namespace {

// Checks the label text on its own through PageLabel, then drives a Level_Panel in a small scene
// given as JSON, whose buttons call the panel's methods by name. LevelPages builds that world,
// clears the shared input and event state around each test, and offers OnPage to set a starting
// page and Tap to press and release a button. Its two derived fixtures add a parameter, for pages
// at either end and for the device language. A slide changes page number and label first, while
// the strip's x takes 0.15 s to follow, so tests step 0.2 s before reading a position.
struct LabelCase {
    const char* language;
    const char* current;
    int page;
    const char* expected;
};

class PageLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(PageLabel, FollowsTheSystemLanguage) {
    const LabelCase& c = GetParam();
    EXPECT_EQ(game::Level_Panel::PageLabel(c.language, c.current, c.page), c.expected);
}

// Chinese labels are built anew from the page number: "page1" going to page 6 still gives "第6页".
// The English, French and Korean ones swap the last character of the current label for the number,
// so "page5" becomes "page6" and an empty label becomes just "2".
INSTANTIATE_TEST_SUITE_P(Languages, PageLabel,
                         ::testing::Values(LabelCase{"Chinese", "第1页", 2, "第2页"},
                                           LabelCase{"ChineseSimplified", "page1", 6, "第6页"},
                                           LabelCase{"ChineseTraditional", "第5頁", 6, "第6頁"},
                                           LabelCase{"Japanese", "ページ1", 2, "ページ2"},
                                           LabelCase{"Korean", "page1", 3, "page3"},
                                           LabelCase{"English", "page5", 6, "page6"},
                                           LabelCase{"French", "page2", 1, "page1"},
                                           // The last character goes whole, also when it is not ASCII.
                                           LabelCase{"English", "ページ", 4, "ペー4"},
                                           // Pages outside 1..6 keep the label.
                                           LabelCase{"English", "page6", 7, "page6"},
                                           LabelCase{"Chinese", "第1页", 0, "第1页"},
                                           LabelCase{"English", "", 2, "2"}));

// A level panel on a canvas: a strip, page buttons bound to the panel, a page label.
constexpr const char* kPanelScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographicSize": 9.6}]},
  {"name": "UICanvas", "rect": {"size": [1080, 1920]},
   "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "matchWidthOrHeight": 1}],
   "children": [
    {"name": "Level_Panel", "id": "panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
     "components": [{"type": "CanvasGroup"},
       {"type": "Level_Panel", "ChangLevel_Grid": {"ref": "grid"}, "LeftPage_Bt": {"ref": "left", "component": "Button"},
        "RightPage_Bt": {"ref": "right", "component": "Button"}, "PageNum": {"ref": "label", "component": "Text"},
        "MaxPageNum": 6, "JianGe": 180, "PageWidth": 900}],
     "children": [
      {"name": "Grid", "id": "grid", "rect": {"anchoredPosition": [0, 40], "size": [860, 1040]}},
      {"name": "PageNum", "id": "label", "rect": {"anchoredPosition": [0, -640], "size": [300, 100]},
       "components": [{"type": "Text", "text": "LABEL", "raycastTarget": false}]},
      {"name": "LeftPage_Bt", "id": "left", "rect": {"anchoredPosition": [-240, -640], "size": [130, 170]},
       "components": [{"type": "Image"},
                      {"type": "Button", "onClick": [{"target": {"ref": "panel"}, "method": "OnClickLeftPageBtn"}]}]},
      {"name": "RightPage_Bt", "id": "right", "rect": {"anchoredPosition": [240, -640], "size": [130, 170]},
       "components": [{"type": "Image"},
                      {"type": "Button", "onClick": [{"target": {"ref": "panel"}, "method": "OnClickRightPageBtn"}]}]}
     ]}]}]})";

class LevelPages : public ::testing::Test {
  protected:
    // Takes the language as an argument so that a derived fixture can choose it; the world needs
    // it on construction, before any object is added.
    explicit LevelPages(std::string_view language = "English")
        : world(testing_support::AssetsDir(), language) {
        // Equals the canvas size in the scene, so one canvas unit is one screen pixel.
        engine::Platform::SetScreenSize(1080, 1920);
        // Input and EventSystem keep static state that an earlier test in the same process may
        // have left behind.
        engine::Input::Reset();
        engine::EventSystem::Reset();
        world.AddObjects(kPanelScene);
        // One frame runs before the test touches the panel, so its start-up work cannot overwrite
        // what OnPage sets.
        world.Step();
        // The object belongs to the world; this pointer is only borrowed for the length of the
        // test.
        panel = engine::GameObject::Find("Level_Panel")->GetComponent<game::Level_Panel>();
    }
    // The body runs before the members are destroyed, so pointer state is cleared while the
    // scene's objects still exist.
    ~LevelPages() override {
        engine::EventSystem::Reset();
        engine::Input::Reset();
    }

    // Puts the panel on `page` with the label a player would see there.
    void OnPage(int page, std::string label) {
        // The fields are set directly and no slide runs, so button visibility stays as the scene
        // left it.
        panel->CurrPageNum = page;
        panel->PageNum->text = std::move(label);
        // One page step is PageWidth + JianGe = 900 + 180 = 1080, and page 1 sits at 0. Page 5
        // therefore puts the strip at -4320.
        StripRect().anchoredPosition.x = -1080.0f * static_cast<float>(page - 1);
    }
    // A click needs a press and a release on the same button. Each gets its own frame, so the
    // event system sees them one after the other; a button that cannot be hit fails the test here.
    void Tap(const char* name) {
        ASSERT_TRUE(engine::Input::InjectPointerDownOn(name));
        world.Step();
        ASSERT_TRUE(engine::Input::InjectPointerUpOn(name));
        world.Step();
    }
    // The cast holds because the Grid object in the scene is declared with a "rect", which gives
    // it a RectTransform.
    engine::RectTransform& StripRect() {
        return *static_cast<engine::RectTransform*>(panel->ChangLevel_Grid->GetTransform());
    }
    // Relies on Find passing over inactive objects, so a hidden button counts as not found.
    bool Shown(const char* name) { return engine::GameObject::Find(name) != nullptr; }
    // To be asked only of a button that is shown, since the result of Find is used directly.
    bool Touchable(const char* name) {
        return engine::GameObject::Find(name)->GetComponent<engine::Image>()->raycastTarget;
    }

    game_test::GameTestWorld world;
    game::Level_Panel* panel = nullptr;
};

TEST_F(LevelPages, SlidingRightToTheLastPage_HidesTheRightButton) {
    OnPage(5, "page5");
    Tap("RightPage_Bt");
    // Number and label already show the new page here, before the strip has arrived.
    EXPECT_EQ(panel->CurrPageNum, 6);
    EXPECT_EQ(panel->PageNum->text, "page6");
    EXPECT_FALSE(Shown("RightPage_Bt"));
    EXPECT_TRUE(Shown("LeftPage_Bt"));
    world.StepSeconds(0.2f);
    // Page 6 lies five steps from page 1, at -5400; the slide began at -4320.
    EXPECT_NEAR(StripRect().anchoredPosition.x, -5.0f * 1080.0f, 0.01f);
    // The 40 is the strip's own y in the scene.
    EXPECT_NEAR(StripRect().anchoredPosition.y, 40.0f, 0.01f) << "only x slides";
}

TEST_F(LevelPages, SlidingLeftToTheFirstPage_HidesTheLeftButton) {
    OnPage(2, "page2");
    Tap("LeftPage_Bt");
    EXPECT_EQ(panel->CurrPageNum, 1);
    EXPECT_EQ(panel->PageNum->text, "page1");
    EXPECT_FALSE(Shown("LeftPage_Bt"));
    EXPECT_TRUE(Shown("RightPage_Bt"));
    world.StepSeconds(0.2f);
    EXPECT_NEAR(StripRect().anchoredPosition.x, 0.0f, 0.01f);
}

TEST_F(LevelPages, WhileTheStripSlides_PageButtonsIgnoreTouches) {
    OnPage(1, "page1");
    Tap("RightPage_Bt");
    // The slide started in the frame after the tap and lasts 0.15 s.
    EXPECT_FALSE(Touchable("RightPage_Bt"));
    // Both buttons are blocked during a slide, not just the one that was pressed.
    EXPECT_FALSE(Touchable("LeftPage_Bt"));
    Tap("RightPage_Bt");
    EXPECT_EQ(panel->CurrPageNum, 2) << "a tap mid-slide must not skip a page";

    // Longer than the slide, so its end, which makes the buttons touchable again, has been
    // reached.
    world.StepSeconds(0.2f);
    EXPECT_TRUE(Touchable("RightPage_Bt"));
    EXPECT_TRUE(Touchable("LeftPage_Bt"));
    Tap("RightPage_Bt");
    EXPECT_EQ(panel->CurrPageNum, 3);
    world.StepSeconds(0.2f);
    // Page 3 is two steps along, at -2160. The ignored tap has left no extra distance behind.
    EXPECT_NEAR(StripRect().anchoredPosition.x, -2.0f * 1080.0f, 0.01f);
}

struct EndCase {
    // Becomes part of the test's name, so it may hold only letters and digits and must differ
    // between cases.
    const char* name;
    int page;
    const char* label;
    bool right;
    const char* hiddenButton;
};

// LevelPages already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class LevelPagesAtAnEnd : public LevelPages, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LevelPagesAtAnEnd, SlidingOutward_StaysOnThePageAndHidesItsButton) {
    const EndCase& c = GetParam();
    OnPage(c.page, c.label);
    // Kept for an exact comparison afterwards: a refused slide must not move the strip at all.
    const float stripX = StripRect().anchoredPosition.x;
    // A call by name reaches the slide also when its button is hidden.
    for (int i = 0; i < 2; ++i) {
        // The methods are called directly because the first call leaves the button hidden, and Tap
        // could not press it a second time.
        if (c.right)
            panel->OnClickRightPageBtn();
        else
            panel->OnClickLeftPageBtn();
    }
    world.StepSeconds(0.2f);
    EXPECT_EQ(panel->CurrPageNum, c.page);
    EXPECT_EQ(panel->PageNum->text, c.label);
    EXPECT_EQ(StripRect().anchoredPosition.x, stripX);
    EXPECT_FALSE(Shown(c.hiddenButton));
}

// The last case starts beyond the maximum, on page 8 of 6. The number stays 8 and is not pulled
// back to 6, the strip stays at -7560, and the right button is hidden all the same.
INSTANTIATE_TEST_SUITE_P(Ends, LevelPagesAtAnEnd,
                         ::testing::Values(EndCase{"RightOfTheLast", 6, "page6", true, "RightPage_Bt"},
                                           EndCase{"LeftOfTheFirst", 1, "page1", false, "LeftPage_Bt"},
                                           EndCase{"RightBeyondTheLast", 8, "page6", true, "RightPage_Bt"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LanguagePage {
    const char* language;
    const char* pageFive;
    const char* pageSix;
};

class LevelPagesByLanguage : public LevelPages, public ::testing::WithParamInterface<LanguagePage> {
  protected:
    // GetParam is static and the parameter is set before the fixture is constructed, so it can be
    // read here while the bases are still being built.
    LevelPagesByLanguage() : LevelPages(GetParam().language) {}
};

// Unlike the PageLabel cases, which pass the language in, this takes the whole way from the device
// language through a tap to the label on screen.
TEST_P(LevelPagesByLanguage, RightFromPageFiveOfSix_LabelsPageSix) {
    OnPage(5, GetParam().pageFive);
    Tap("RightPage_Bt");
    EXPECT_EQ(panel->PageNum->text, GetParam().pageSix);
    EXPECT_FALSE(Shown("RightPage_Bt"));
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelPagesByLanguage,
                         ::testing::Values(LanguagePage{"ChineseSimplified", "第5页", "第6页"},
                                           LanguagePage{"Chinese", "第5页", "第6页"},
                                           LanguagePage{"ChineseTraditional", "第5頁", "第6頁"},
                                           LanguagePage{"Japanese", "ページ5", "ページ6"},
                                           LanguagePage{"Korean", "page5", "page6"},
                                           LanguagePage{"English", "page5", "page6"}));

}  // namespace
}  // namespace screens_test
