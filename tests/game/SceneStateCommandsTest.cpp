/*
 * Runs small flowchart blocks in a started game scene and checks what each command did to its
 * objects. In kStage a block's commands are followed by a MarkCommand, so the mark "after" proves
 * that they let the block go on, and a missing mark that one of them held it. Run() clears the
 * marks, executes a block and compares them at once, without stepping the world. Where a target is
 * missing, some commands go on and others hold the block, and the tests pin which does what. The
 * last test checks summaries, a button colour and menu entries without loading a scene.
 */
#include <gtest/gtest.h>

#include "FacadeFixture.h"
#include "TestComponents.h"
#include "commands/CallMethodByName.h"
#include "commands/Change2DSprite.h"
#include "commands/ChangeSprite.h"
#include "commands/HideOrShowParticleSystem.h"
#include "commands/SetActives.h"
#include "commands/SetColliderArea.h"
#include "commands/SetPolygonColliderArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "flow/Block.h"
#include "flow/Flowchart.h"
#include "flow/Menu.h"
#include "ui/UIManager.h"

namespace {

using game_test::MarkCommand;
using Names = std::vector<std::string>;

// The fixture main scene (for the facade's data blocks) plus the objects the commands act on,
// and a flowchart "Script" whose blocks each hold one command followed by a mark.
constexpr const char* kStage = R"({"objects": [
  {"name": "Receiver", "components": [{"type": "Receiver"}]},
  {"name": "Lamp", "id": "lamp", "tag": "Fixture", "transform": {"position": [1, 2, 0], "rotation": [0, 0, 30]},
   "components": [{"type": "SpriteRenderer", "sprite": {"atlas": "Sprites/Test", "name": "red"}}]},
  {"name": "Tagged", "tag": "Fixture"},
  {"name": "HiddenTagged", "tag": "Fixture", "active": false},
  {"name": "Listed", "id": "listed"},
  {"name": "Icon", "id": "icon", "rect": {"size": [5, 5]}, "components": [{"type": "Image"}]},
  {"name": "DoorTri", "id": "door", "rect": {}, "components": [{"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": false}]},
  {"name": "Plain", "id": "plain", "rect": {}},
  {"name": "Hit", "id": "hit", "components": [{"type": "BoxCollider2D", "offset": [0, 0], "size": [1, 1]},
                                              {"type": "PolygonCollider2D"}]},
  {"name": "Template", "id": "template", "components": [
     {"type": "BoxCollider2D", "offset": [0.5, -0.25], "size": [2, 3]},
     {"type": "PolygonCollider2D", "paths": [[[0, 0], [1, 0], [0, 1]], [[2, 2], [3, 2], [3, 3], [2, 3]]]}]},
  {"name": "Script", "components": [{"type": "Flowchart", "blocks": [
    {"name": "Call", "commands": [{"type": "CallMethodByName", "targetObjectName": "Receiver", "methodName": "Hear",
                                   "value": "hello"}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "CallLater", "commands": [{"type": "CallMethodByName", "targetObjectName": "Receiver", "methodName": "Hear",
                                        "value": "late", "delay": 2}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "CallNobody", "commands": [{"type": "CallMethodByName", "targetObjectName": "Nobody", "methodName": "Hear",
                                         "value": "x"}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "CallUnknown", "commands": [{"type": "CallMethodByName", "targetObjectName": "Receiver",
                                          "methodName": "Shout"}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "HideAll", "commands": [{"type": "SetActives", "targetObjects": [{"ref": "listed"}, null],
                                      "targetTag": "Fixture", "activeState": false}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "ShowTagged", "commands": [{"type": "SetActives", "targetTag": "Fixture", "activeState": true},
                                        {"type": "MarkCommand", "mark": "after"}]},
    {"name": "BadTag", "commands": [{"type": "SetActives", "targetTag": "NoSuchTag", "activeState": false},
                                    {"type": "MarkCommand", "mark": "after"}]},
    {"name": "Swap", "commands": [{"type": "Change2DSprite", "SpriteRenderer": {"ref": "lamp", "component": "SpriteRenderer"},
                                   "Sprite": {"atlas": "Sprites/Test", "name": "blue"}}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "SwapPlace", "commands": [{"type": "Change2DSprite", "SpriteRenderer": {"ref": "lamp", "component": "SpriteRenderer"},
                                        "NewPos": [4, 5, 0], "EulerAngles": [0, 0, 90], "LocalScale": [2, 2, 1]},
                                       {"type": "MarkCommand", "mark": "after"}]},
    {"name": "SwapNothing", "commands": [{"type": "Change2DSprite"}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "Picture", "commands": [{"type": "ChangeSprite", "Img": {"ref": "icon", "component": "Image"},
                                      "SpritePath": "Sprites/Test/blue", "sprite": {"atlas": "Sprites/Test", "name": "red"}},
                                     {"type": "MarkCommand", "mark": "after"}]},
    {"name": "PictureByPath", "commands": [{"type": "ChangeSprite", "Img": {"ref": "icon", "component": "Image"},
                                            "SpritePath": "Sprites/Test/blue"}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "NoPicture", "commands": [{"type": "ChangeSprite", "Img": {"ref": "icon", "component": "Image"}},
                                       {"type": "MarkCommand", "mark": "after"}]},
    {"name": "ShowDoor", "commands": [{"type": "HideOrShowParticleSystem", "UI": {"ref": "door", "component": "RectTransform"},
                                       "IsShow": true}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "HideDoor", "commands": [{"type": "HideOrShowParticleSystem", "UI": {"ref": "door", "component": "RectTransform"},
                                       "NeedRaycasts": true}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "ShowPlain", "commands": [{"type": "HideOrShowParticleSystem", "UI": {"ref": "plain", "component": "RectTransform"},
                                        "IsShow": true}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "Box", "commands": [{"type": "SetColliderArea", "Target": {"ref": "hit", "component": "BoxCollider2D"},
                                  "boxArea": {"ref": "template", "component": "BoxCollider2D"}}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "BoxWithoutArea", "commands": [{"type": "SetColliderArea", "Target": {"ref": "hit", "component": "BoxCollider2D"}},
                                            {"type": "MarkCommand", "mark": "after"}]},
    {"name": "Polygon", "commands": [{"type": "SetPolygonColliderArea", "Target": {"ref": "hit", "component": "PolygonCollider2D"},
                                      "polygonArea": {"ref": "template", "component": "PolygonCollider2D"}},
                                     {"type": "MarkCommand", "mark": "after"}]},
    {"name": "PolygonWithoutTarget", "commands": [{"type": "SetPolygonColliderArea",
                                                   "polygonArea": {"ref": "template", "component": "PolygonCollider2D"}},
                                                  {"type": "MarkCommand", "mark": "after"}]},
    {"name": "PolygonWithoutArea", "commands": [{"type": "SetPolygonColliderArea",
                                                 "Target": {"ref": "hit", "component": "PolygonCollider2D"}},
                                                {"type": "MarkCommand", "mark": "after"}]},
    {"name": "Panels", "commands": [{"type": "PushPanelByVyne", "PanelName": "CaiDan_Panel"},
                                    {"type": "PushPanelByVyne", "PanelName": "caidan_panel"},
                                    {"type": "MarkCommand", "mark": "after"}]},
    {"name": "PopOne", "commands": [{"type": "PopPanelByVyne"}, {"type": "MarkCommand", "mark": "after"}]},
    {"name": "PopAll", "commands": [{"type": "PopPanelByVyne", "IsPopAll": true}, {"type": "MarkCommand", "mark": "after"}]}
  ]}]}
]})";

// Each test starts from the main scene plus kStage. Within one test the blocks share their
// objects, so a second Run() sees what the first one changed.
class SceneStateCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        // The main scene supplies the "KaiMenClip" block and the Home_Panel on the stack that
        // tests below expect; kStage defines neither.
        game.LoadAndStart();
        game.world.AddObjects(kStage);
        script = engine::GameObject::Find("Script")->GetComponent<flow::Flowchart>();
        // Drops marks left by the scene start or by an earlier test.
        MarkCommand::Marks().clear();
    }
    // Runs a block; true when it went past its first command.
    bool Run(const char* block) {
        MarkCommand::Marks().clear();
        EXPECT_TRUE(script->ExecuteBlock(block)) << block;
        // An exact comparison: a mark made by another block on the way gives false too, which is
        // why the door test shows the door without Run().
        return MarkCommand::Marks() == Names{"after"};
    }
    bool StoppedAtFirstCommand(const char* block) const {
        // The result isn't checked, so the block has to exist. Both conditions together tell a
        // block held at command 0 from one that has ended.
        const flow::Block* b = script->FindBlock(block);
        return b->IsExecuting() && b->ActiveCommandIndex() == 0;
    }
    template <class T>
    T* On(const char* object) const {
        // Used unchecked, so name an active object; Find() returns null for a hidden one.
        return engine::GameObject::Find(object)->GetComponent<T>();
    }
    game_test::Receiver& receiver() const { return *On<game_test::Receiver>("Receiver"); }

    game_test::FacadeFixture game;
    // Not owned: the component belongs to an object in game.world.
    flow::Flowchart* script = nullptr;
};

TEST_F(SceneStateCommands, CallMethodByNameSendsTheMethodWithItsArgument) {
    EXPECT_TRUE(Run("Call"));
    // The argument has arrived although the world hasn't been stepped, so a call without a delay
    // happens inside ExecuteBlock().
    EXPECT_EQ(receiver().heard, (Names{"hello"}));
}

TEST_F(SceneStateCommands, ADelayedCallLetsTheBlockGoOnAndArrivesLater) {
    EXPECT_TRUE(Run("CallLater"));
    EXPECT_TRUE(receiver().heard.empty());
    // Short of the 2 seconds of delay; the next step brings the total to 2.05 and the call
    // arrives.
    game.world.StepSeconds(1.9f);
    EXPECT_TRUE(receiver().heard.empty());
    game.world.StepSeconds(0.15f);
    EXPECT_EQ(receiver().heard, (Names{"late"}));
}

TEST_F(SceneStateCommands, ADelayedCallIsDroppedWhenItsCommandIsDisabledFirst) {
    EXPECT_TRUE(Run("CallLater"));
    // Command 0 is the delayed call. Disabling it within its 2 seconds drops the pending call,
    // even though the block has already gone past it.
    script->FindBlock("CallLater")->CommandAt(0)->SetEnabled(false);
    game.world.StepSeconds(2.5f);
    EXPECT_TRUE(receiver().heard.empty());
}

TEST_F(SceneStateCommands, CallMethodByNameGoesOnWithoutATargetOrAReceiver) {
    // An unknown object and an unknown method are both passed over: the block goes on and the
    // receiver hears nothing.
    EXPECT_TRUE(Run("CallNobody"));
    EXPECT_TRUE(Run("CallUnknown"));
    EXPECT_TRUE(receiver().heard.empty());
}

TEST_F(SceneStateCommands, SetActivesSwitchesTheListAndTheActiveTaggedObjects) {
    // Listed comes from the object list, whose null entry is skipped; Lamp and Tagged come from
    // the tag. Find() returns null once an object is inactive.
    EXPECT_TRUE(Run("HideAll"));
    for (const char* name : {"Listed", "Lamp", "Tagged"})
        EXPECT_EQ(engine::GameObject::Find(name), nullptr) << name;

    // The tag search finds active objects only: objects hidden before stay hidden.
    EXPECT_TRUE(Run("ShowTagged"));
    // Lamp and Tagged still carry the tag, but HideAll has just made them inactive, so the search
    // no longer reaches them.
    for (const char* name : {"HiddenTagged", "Lamp", "Tagged"})
        EXPECT_EQ(engine::GameObject::Find(name), nullptr) << name;
}

TEST_F(SceneStateCommands, SetActivesSkipsAnUndeclaredTag) {
    // Cleared so that the check at the end sees just what this command logs.
    game.world.Log().Clear();
    EXPECT_TRUE(Run("BadTag"));
    EXPECT_NE(engine::GameObject::Find("Tagged"), nullptr);
    EXPECT_FALSE(game.world.Log().Contains(engine::LogLevel::Error, "NoSuchTag"));
}

TEST_F(SceneStateCommands, Change2DSpriteWithDefaultsSwapsThePictureAndResetsTheRotation) {
    // The block sets just the sprite. Position (1, 2, 0) is left alone, but the unset angles count
    // as zero and turn the lamp from 30 degrees back to 0.
    EXPECT_TRUE(Run("Swap"));
    auto* lamp = On<engine::SpriteRenderer>("Lamp");
    EXPECT_EQ(lamp->sprite->Name(), "blue");
    EXPECT_EQ(lamp->GetTransform()->LocalPosition(), engine::Vector3(1, 2, 0));
    EXPECT_NEAR(lamp->GetTransform()->LocalEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_EQ(lamp->GetTransform()->LocalScale(), engine::Vector3(1.0f));
}

TEST_F(SceneStateCommands, Change2DSpritePlacesTurnsAndScales) {
    EXPECT_TRUE(Run("SwapPlace"));
    auto* lamp = On<engine::SpriteRenderer>("Lamp");
    // The block names no sprite, so the picture stays.
    EXPECT_EQ(lamp->sprite->Name(), "red");
    EXPECT_EQ(lamp->GetTransform()->LocalPosition(), engine::Vector3(4, 5, 0));
    // The angle is set, not added: 30 degrees plus 90 would give 120.
    EXPECT_NEAR(lamp->GetTransform()->LocalEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(lamp->GetTransform()->LocalScale(), engine::Vector3(2, 2, 1));
}

TEST_F(SceneStateCommands, ChangeSpritePrefersTheSpriteFieldAndSizesTheImage) {
    // Both fields are filled in this block, and "sprite" wins over "SpritePath".
    EXPECT_TRUE(Run("Picture"));
    auto* icon = On<engine::Image>("Icon");
    EXPECT_EQ(icon->sprite->Name(), "red");
    // The image began at 5 by 5 and takes the size of its picture, 32 by 32 for red and 32 by 16
    // for blue.
    EXPECT_EQ(icon->GetRectTransform()->sizeDelta, engine::Vector2(32, 32));
    EXPECT_TRUE(Run("PictureByPath"));
    EXPECT_EQ(icon->sprite->Name(), "blue");
    EXPECT_EQ(icon->GetRectTransform()->sizeDelta, engine::Vector2(32, 16));
}

TEST_F(SceneStateCommands, HideOrShowSetsTheCanvasGroupAndTheDoorStartsItsClip) {
    MarkCommand::Marks().clear();
    // Executed directly, since two marks are expected here and Run() accepts exactly one.
    ASSERT_TRUE(script->ExecuteBlock("ShowDoor"));
    // The data flowchart's "KaiMenClip" block marks itself before the script goes on.
    EXPECT_EQ(MarkCommand::Marks(), (Names{"KaiMenClip", "after"}));
    auto* group = On<engine::CanvasGroup>("DoorTri");
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->blocksRaycasts);

    // The single mark means that hiding doesn't start the clip. NeedRaycasts keeps blocksRaycasts
    // true while alpha drops to 0.
    EXPECT_TRUE(Run("HideDoor"));
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_TRUE(group->blocksRaycasts);
}

struct StopCase {
    const char* block;
    const char* log;  // an error logged on the way, or empty
};

class StopAtMissingTarget : public SceneStateCommands, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopAtMissingTarget, HoldsTheBlockAtTheCommand) {
    // False alone could also come from an unexpected mark, so the state of the block is checked
    // next.
    EXPECT_FALSE(Run(GetParam().block));
    EXPECT_TRUE(StoppedAtFirstCommand(GetParam().block));
    // Looks at the first character, so an empty text skips the log check.
    if (*GetParam().log) {
        EXPECT_TRUE(game.world.Log().Contains(engine::LogLevel::Error, GetParam().log));
    }
}

// Each block lacks something its command needs: a target, an area, a picture or, for Plain, a
// CanvasGroup, which the logged text reports as empty. Unlike CallMethodByName with an unknown
// target, these commands don't let the block go on. A log entry is checked in two of the six
// cases.
INSTANTIATE_TEST_SUITE_P(Commands, StopAtMissingTarget,
                         ::testing::Values(StopCase{"SwapNothing", ""}, StopCase{"NoPicture", ""},
                                           StopCase{"ShowPlain", "Plain物体CanvasGroup组件为空"},
                                           StopCase{"BoxWithoutArea", ""},
                                           StopCase{"PolygonWithoutTarget", ""},
                                           StopCase{"PolygonWithoutArea", "Hit has no polygonArea"}),
                         [](const auto& info) { return std::string(info.param.block); });

TEST_F(SceneStateCommands, SetColliderAreaCopiesOffsetAndSize) {
    // Hit starts with offset (0, 0) and size (1, 1), so both values below have to come from
    // Template.
    EXPECT_TRUE(Run("Box"));
    auto* box = On<engine::BoxCollider2D>("Hit");
    EXPECT_EQ(box->offset, engine::Vector2(0.5f, -0.25f));
    EXPECT_EQ(box->size, engine::Vector2(2, 3));
}

TEST_F(SceneStateCommands, SetPolygonColliderAreaCopiesEveryOutline) {
    EXPECT_TRUE(Run("Polygon"));
    auto* polygon = On<engine::PolygonCollider2D>("Hit");
    // Fatal, as the GetPath() calls below need both outlines to be there.
    ASSERT_EQ(polygon->PathCount(), 2);
    EXPECT_EQ(polygon->GetPath(0).size(), 3u);
    // The third point of the second outline, a square of four points; the first is a triangle of
    // three.
    EXPECT_EQ(polygon->GetPath(1)[2], engine::Vector2(3, 3));
}

TEST_F(SceneStateCommands, PanelCommandsPushByNameAndPop) {
    // The block pushes twice: the second name differs in case, is logged and skipped, and the
    // block still goes on.
    EXPECT_TRUE(Run("Panels"));
    // Home_Panel was on the stack before the block ran.
    EXPECT_EQ(game.StackNames(), (Names{"Home_Panel", "CaiDan_Panel"}));
    EXPECT_TRUE(game.world.Log().Contains(engine::LogLevel::Error, "\"caidan_panel\" is no panel type"));
    EXPECT_TRUE(Run("PopOne"));
    EXPECT_EQ(game.StackNames(), (Names{"Home_Panel"}));
    // PopOne removed just the top; this block sets IsPopAll and clears whatever is left.
    EXPECT_TRUE(Run("PopAll"));
    EXPECT_TRUE(game.StackNames().empty());
}

// ---- Summaries, colours and menu entries, as the level tool shows them.

TEST(SceneStateCommandText, SummariesNameTheTargetOrTheProblem) {
    // A bare world is enough, because the commands are asked for their text and not executed.
    game_test::GameTestWorld world;
    engine::GameObject* holder = engine::GameObject::Create("Holder");

    auto* call = holder->AddComponent<game::CallMethodByName>();
    // The checks have an order: the missing target is reported first, the missing method once a
    // target is set.
    EXPECT_EQ(call->GetSummary(), "Error: No target object specified");
    call->targetObjectName = "Door";
    EXPECT_EQ(call->GetSummary(), "Error: No named method specified");
    call->methodName.SetLiteral("Open");
    call->value.SetLiteral("fast");
    EXPECT_EQ(call->GetSummary(), "Door : Open : fast");
    call->delay = 2.0f;
    // The waiting time is added once delay is set, and 2.0 is written as 2.
    EXPECT_EQ(call->GetSummary(), "Door : Open : fast IsWait:2");

    auto* actives = holder->AddComponent<game::SetActives>();
    EXPECT_EQ(actives->GetSummary(), "   No targetObjects");
    actives->targetTag = "Enemy";
    // activeState is false until it is set, hence "Disable".
    EXPECT_EQ(actives->GetSummary(), "   Disable Tag:Enemy  objects.");
    actives->activeState.SetLiteral(true);
    actives->targetObjects = {holder, holder};
    // The list takes precedence in the text: the tag is still "Enemy" but isn't mentioned. Entries
    // are counted, so the same object twice makes 2.
    EXPECT_EQ(actives->GetSummary(), "   Enable 2  objects.");

    auto* swap = holder->AddComponent<game::Change2DSprite>();
    EXPECT_EQ(swap->GetSummary(), "Error: No target Img specified");
    swap->SpriteRenderer = holder->AddComponent<engine::SpriteRenderer>();
    EXPECT_EQ(swap->GetSummary(), "Holder");

    auto* picture = holder->AddComponent<game::ChangeSprite>();
    EXPECT_EQ(picture->GetSummary(), "Error: No target Img specified");

    auto* show = holder->AddComponent<game::HideOrShowParticleSystem>();
    EXPECT_EQ(show->GetSummary(), "Error: No target UI specified");
    show->UI = holder->GetTransform();
    // The words mean "hide" and, below, "show". The two texts differ in punctuation, a full-width
    // colon here and a spaced ASCII one there, and both are compared literally.
    EXPECT_EQ(show->GetSummary(), "Holder：隐藏");
    show->IsShow = true;
    EXPECT_EQ(show->GetSummary(), "Holder : 显示");

    auto* box = holder->AddComponent<game::SetColliderArea>();
    box->Target = holder->AddComponent<engine::BoxCollider2D>();
    // The target is set first, so that the message about the missing area can show.
    EXPECT_EQ(box->GetSummary(), "Error: No BoxArea ");
    box->boxArea = box->Target;
    EXPECT_EQ(box->GetSummary(), "target: Holder  Area: Holder");

    // Menu entries are looked up by the type name of the command, the same string that kStage uses
    // in "type".
    for (const char* type : {"CallMethodByName", "SetActives", "Change2DSprite", "ChangeSprite",
                             "HideOrShowParticleSystem", "SetColliderArea", "SetPolygonColliderArea"}) {
        ASSERT_NE(flow::Menu::Find(type), nullptr) << type;
        EXPECT_EQ(call->GetButtonColor(), (flow::Color32{235, 191, 217, 255}));
    }
    EXPECT_EQ(flow::Menu::Find("SetActives")->name, "Set Actives All");
    // The help text says that the command runs a method of an object found by its name.
    EXPECT_EQ(flow::Menu::Find("CallMethodByName")->help, "通过物体名执行该物体有的方法");
    EXPECT_EQ(flow::Menu::Find("PushPanelByVyne")->category, "UIPanel");
    EXPECT_EQ(flow::Menu::Find("PopPanelByVyne")->name, "PopPanel");
}

}  // namespace
