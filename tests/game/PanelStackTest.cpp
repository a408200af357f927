/*
 * Drives the UIManager singleton with panels that record their callbacks, and checks the order of
 * those calls as panels are pushed and popped. PushPanel() resolves a panel by its type, the panel
 * adds its own name and callback to one shared list, and the tests compare that list as a whole.
 * Manager and list are both static, so the tests depend on starting with an empty stack and a
 * cleared list. The rest covers the table that maps panel types to paths, and the names of the
 * enum.
 */
#include <gtest/gtest.h>

#include "GameTestWorld.h"
#include "RecordingPanel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/BasePanel.h"
#include "ui/UIManager.h"

namespace {

using game::UIManager;
using game::UIPanelType;
using game_test::RecordingPanel;
using Calls = std::vector<std::string>;

// Three panels can be pushed; Home_Panel starts inactive and no JieSuan_Panel exists, which gives
// two ways for a push to fail. Alpha starts at 0, so a shown panel can be told from an untouched
// one.
constexpr const char* kPanels = R"({"objects": [
  {"name": "UICanvas", "rect": {}, "children": [
    {"name": "Level_Panel", "rect": {}, "components": [{"type": "CanvasGroup", "alpha": 0}, {"type": "RecordingPanel"}]},
    {"name": "CaiDan_Panel", "rect": {}, "components": [{"type": "CanvasGroup", "alpha": 0}, {"type": "RecordingPanel"}]},
    {"name": "Top_Panel", "rect": {}, "components": [{"type": "CanvasGroup", "alpha": 0}, {"type": "RecordingPanel"}]},
    {"name": "Home_Panel", "rect": {}, "active": false, "components": [{"type": "RecordingPanel"}]}
  ]}
]})";

class PanelStack : public ::testing::Test {
  protected:
    void SetUp() override {
        world.AddObjects(kPanels);
        // The list outlives a test, and calls left by an earlier one would break the exact
        // comparisons.
        RecordingPanel::Calls().clear();
    }
    UIManager& ui() { return UIManager::Instance(); }
    // Find() returns active objects and its result is used unchecked, so name a panel that is
    // active.
    engine::CanvasGroup* Group(const char* name) {
        return engine::GameObject::Find(name)->GetComponent<engine::CanvasGroup>();
    }

    game_test::GameTestWorld world;
};

TEST_F(PanelStack, PushPausesTheTopAndPopResumesIt) {
    ui().PushPanel(UIPanelType::Level_Panel);
    ui().PushPanel(UIPanelType::CaiDan_Panel);
    // The old top is paused before the new one is entered.
    EXPECT_EQ(RecordingPanel::Calls(),
              (Calls{"Level_Panel.OnEnter", "Level_Panel.OnPause", "CaiDan_Panel.OnEnter"}));
    EXPECT_EQ(ui().TopPanel(), ui().FindPanel(UIPanelType::CaiDan_Panel));

    RecordingPanel::Calls().clear();
    ui().PopPanel();
    EXPECT_EQ(RecordingPanel::Calls(), (Calls{"CaiDan_Panel.OnExit", "Level_Panel.OnResume"}));
    EXPECT_EQ(ui().TopPanel(), ui().FindPanel(UIPanelType::Level_Panel));
}

TEST_F(PanelStack, PopAllExitsEveryPanelTopToBottomResumingEachBelow) {
    ui().PushPanel(UIPanelType::Level_Panel);
    ui().PushPanel(UIPanelType::CaiDan_Panel);
    ui().PushPanel(UIPanelType::Top_Panel);
    RecordingPanel::Calls().clear();
    ui().PopAllPanel();
    // Each panel below is resumed even though the next pop closes it: three exits with two resumes
    // between them.
    EXPECT_EQ(RecordingPanel::Calls(),
              (Calls{"Top_Panel.OnExit", "CaiDan_Panel.OnResume", "CaiDan_Panel.OnExit",
                     "Level_Panel.OnResume", "Level_Panel.OnExit"}));
    EXPECT_TRUE(ui().Stack().empty());
}

TEST_F(PanelStack, PoppingTheLastPanelResumesNothingAndAnEmptyStackIgnoresPops) {
    ui().PushPanel(UIPanelType::Top_Panel);
    ui().PopPanel();
    ui().PopPanel();
    EXPECT_EQ(RecordingPanel::Calls(), (Calls{"Top_Panel.OnEnter", "Top_Panel.OnExit"}));
}

TEST_F(PanelStack, APanelPushedTwiceIsEnteredTwiceAndStandsTwice) {
    ui().PushPanel(UIPanelType::Top_Panel);
    ui().PushPanel(UIPanelType::Top_Panel);
    // Pausing and entering hit the same object, since the second push finds the panel itself on
    // top.
    EXPECT_EQ(RecordingPanel::Calls(),
              (Calls{"Top_Panel.OnEnter", "Top_Panel.OnPause", "Top_Panel.OnEnter"}));
    EXPECT_EQ(ui().Stack().size(), 2u);
}

TEST_F(PanelStack, StandardVisibilityShowsOnEnterAndHidesOnExit) {
    ui().PushPanel(UIPanelType::CaiDan_Panel);
    EXPECT_EQ(Group("CaiDan_Panel")->alpha, 1.0f);
    EXPECT_TRUE(Group("CaiDan_Panel")->blocksRaycasts);
    ui().PopPanel();
    EXPECT_EQ(Group("CaiDan_Panel")->alpha, 0.0f);
    EXPECT_FALSE(Group("CaiDan_Panel")->blocksRaycasts);
    // The panel object itself stays active.
    EXPECT_TRUE(engine::GameObject::Find("CaiDan_Panel"));
}

TEST_F(PanelStack, AMissingOrInactivePanelIsNotPushedAndTheTopIsNotPaused) {
    ui().PushPanel(UIPanelType::Level_Panel);
    RecordingPanel::Calls().clear();
    ui().PushPanel(UIPanelType::Home_Panel);     // inactive before its first resolution
    ui().PushPanel(UIPanelType::JieSuan_Panel);  // no such object
    // The empty list also shows that Level_Panel wasn't paused: a push that can't resolve its
    // panel gives up before it touches the top.
    EXPECT_TRUE(RecordingPanel::Calls().empty());
    EXPECT_EQ(ui().Stack().size(), 1u);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "cannot push panel JieSuan_Panel"));
}

TEST_F(PanelStack, ResolvedPanelsAreServedFromTheRegistryAfterTheirObjectIsHidden) {
    // FindPanel() looks up without resolving; GetPanel() below does the resolving.
    EXPECT_EQ(ui().FindPanel(UIPanelType::Top_Panel), nullptr);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "Top_Panel has not been resolved"));
    game::BasePanel* top = ui().GetPanel(UIPanelType::Top_Panel);
    ASSERT_NE(top, nullptr);
    engine::GameObject::Find("Top_Panel")->SetActive(false);
    // Find() would miss the hidden object now, so the same pointer has to come from what the first
    // GetPanel() stored.
    EXPECT_EQ(ui().GetPanel(UIPanelType::Top_Panel), top);
    EXPECT_EQ(ui().FindPanel(UIPanelType::Top_Panel), top);
}

TEST(PanelStackTable, TheShippedTableNamesEveryPanelOnce) {
    game_test::GameTestWorld world(testing_support::AssetsDir());
    // A panel type that raises the count needs its own table entry before this holds.
    EXPECT_EQ(UIManager::Instance().PanelPaths().size(), static_cast<std::size_t>(game::kUIPanelTypeCount));
    EXPECT_TRUE(world.Log().Lines().empty());
}

struct TableCase {
    const char* name;
    const char* text;
    const char* error;  // empty: the table is read
};

class PanelTableParsing : public ::testing::TestWithParam<TableCase> {};

TEST_P(PanelTableParsing, ReadsOrNamesTheFault) {
    const TableCase& c = GetParam();
    UIManager::UIPanelTypeJson table;
    std::string error;
    const bool ok = game::ParseUIPanelTable(c.text, table, error);
    if (std::string(c.error).empty()) {
        EXPECT_TRUE(ok) << error;
    } else {
        EXPECT_FALSE(ok);
        // Matched as a part of the message, so the text around it may change.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// Positions in the messages count from 0, so the second AD_Panel is infoList[1]. Names are
// case-sensitive: "top_panel" is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelTableParsing,
    ::testing::Values(
        TableCase{"Valid", R"({"infoList": [{"panelTypeString": "Top_Panel", "path": "UIPanel/Top"}]})", ""},
        TableCase{"UnknownMember", R"({"infoList": [{"panelTypeString": "top_panel", "path": "x"}]})",
                  "infoList[0]: \"top_panel\" is no panel type"},
        TableCase{"Duplicate",
                  R"({"infoList": [{"panelTypeString": "AD_Panel"}, {"panelTypeString": "AD_Panel"}]})",
                  "infoList[1]: \"AD_Panel\" is listed twice"},
        TableCase{"NotJson", "{infoList", "not valid JSON"},
        TableCase{"NoList", R"({"panels": []})", "no \"infoList\" array"},
        TableCase{"PathNotText", R"({"infoList": [{"panelTypeString": "AD_Panel", "path": 3}]})",
                  "infoList[0]: \"path\" is not a string"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PanelTypes, NamesAndValuesRoundTrip) {
    // Relies on the enum running from 0 to kUIPanelTypeCount - 1 without gaps.
    for (int value = 0; value < game::kUIPanelTypeCount; ++value) {
        const auto type = static_cast<UIPanelType>(value);
        EXPECT_EQ(game::ParseUIPanelType(game::UIPanelTypeName(type)), type);
    }
    EXPECT_EQ(game::UIPanelTypeName(UIPanelType::Achievement_Panel), "Achievement_Panel");
    // Pins the number as well as the name, so inserting a member before it fails here.
    EXPECT_EQ(static_cast<int>(UIPanelType::JieSuan_Panel), 7);
    EXPECT_FALSE(game::ParseUIPanelType("Level_panel"));
}

}  // namespace
