/*
 * Checks flowcharts written as scene JSON: that loading builds the right variables, blocks,
 * commands and handlers, that the result runs, that an instantiated copy works on its own data,
 * and that bad input is refused with a message naming the file and the place. Most of the running
 * tests share the level in kLevel, whose names, order and values the expectations repeat, so a
 * change there has to be followed in the tests. Two further tests compare the menu entries with
 * the type registry and play the example from the README.
 */
#include "FlowFixture.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/Files.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/SceneLoader.h"
#include "flow/EventHandler.h"
#include "flow/Menu.h"
#include "flow/commands/Call.h"
#include "flow/commands/SetVariable.h"
#include "flow/commands/TweenCommand.h"
#include "flow/commands/Wait.h"
#include "flow/handlers/GameStarted.h"
#include "flow/handlers/ObjectClicked.h"
#include "support/TestPaths.h"

namespace flow_test {
namespace {

using nlohmann::json;
using Labels = std::vector<std::string>;

// A level designer's flowchart: variables of every kind, a block started when the scene
// starts, one started by a click, a call between them.
const char* kLevel = R"({
  "objects": [
    { "name": "Door", "id": "door", "components": [ { "type": "Clickable2D" } ] },
    { "name": "Level", "id": "level", "components": [ {
      "type": "Flowchart",
      "variables": [
        { "type": "Boolean", "key": "IsOpen", "value": false },
        { "type": "Integer", "key": "Taps", "value": 0 },
        { "type": "Float", "key": "Volume", "value": 0.5 },
        { "type": "String", "key": "Name", "value": "门" },
        { "type": "Vector3", "key": "CamareRMove", "value": [3.75, -0.98, -10] },
        { "type": "GameObject", "key": "DoorObject", "value": { "ref": "door" } },
        { "type": "Transform", "key": "DoorTransform", "value": { "ref": "door" } }
      ],
      "blocks": [
        { "name": "Start",
          "eventHandler": { "type": "GameStarted" },
          "commands": [
            { "type": "Record", "label": "started" },
            { "type": "Wait", "duration": { "variable": "Volume" } },
            { "type": "Record", "label": "waited" }
          ] },
        { "name": "DoorTapped",
          "eventHandler": { "type": "ObjectClicked", "clickableObject": { "ref": "door" } },
          "commands": [
            { "type": "SetVariable", "variable": "Taps", "operator": "+=", "value": 1 },
            { "type": "Record", "label": "off", "enabled": false },
            { "type": "Call", "targetBlock": "Open", "callMode": "WaitUntilFinished" },
            { "type": "Record", "label": "tapped" }
          ] },
        { "name": "Open",
          "commands": [
            { "type": "SetVariable", "variable": "IsOpen", "value": true },
            { "type": "Record", "label": "opened" }
          ] }
      ]
    } ] }
  ]
})";

class FlowchartData : public FlowTest {
  protected:
    flow::Flowchart* LoadLevel() {
        // An ASSERT cannot be used here, since it returns without a value and this method returns
        // a pointer. A failed load is therefore only reported, and the caller gets whatever
        // FlowchartOf finds, which can be null.
        EXPECT_TRUE(Load(json::parse(kLevel), "Prefabs/Levels/Door.prefab.json"));
        return FlowchartOf("Level");
    }
};

TEST_F(FlowchartData, LoadingMakesVariablesBlocksCommandsAndHandlersComponentsOfTheObject) {
    flow::Flowchart* flowchart = LoadLevel();
    ASSERT_NE(flowchart, nullptr);
    engine::GameObject* object = flowchart->GetGameObject();

    EXPECT_EQ(flowchart->Variables().size(), 7u);
    EXPECT_FALSE(flowchart->GetBooleanVariable("IsOpen"));
    EXPECT_FLOAT_EQ(flowchart->GetFloatVariable("Volume"), 0.5f);
    EXPECT_EQ(flowchart->GetStringVariable("Name"), "门");
    EXPECT_EQ(flowchart->GetVector3Variable("CamareRMove"), engine::Vector3(3.75f, -0.98f, -10.0f));
    // A "ref" gives the object's id, "door", not its name, "Door". The same reference yields the
    // object itself for a GameObject variable and its transform for a Transform variable.
    EXPECT_EQ(flowchart->GetVariable<flow::GameObjectVariable>("DoorObject")->value.Get(),
              engine::GameObject::Find("Door"));
    EXPECT_EQ(flowchart->GetVariable<flow::TransformVariable>("DoorTransform")->value.Get(),
              engine::GameObject::Find("Door")->GetTransform());

    ASSERT_EQ(flowchart->Blocks().size(), 3u);
    const flow::Block* tapped = flowchart->FindBlock("DoorTapped");
    ASSERT_NE(tapped, nullptr);
    ASSERT_EQ(tapped->Commands().size(), 4u);
    EXPECT_EQ(tapped->CommandAt(2)->Type().name, "Call");
    // The index counts disabled commands too: the switched-off Record at 1 keeps its place, so the
    // Call is at 2.
    EXPECT_EQ(tapped->CommandAt(2)->CommandIndex(), 2);
    EXPECT_EQ(tapped->CommandAt(2)->ParentBlock(), tapped);
    EXPECT_EQ(tapped->CommandAt(2)->GetGameObject(), object)
        << "commands are components of the flowchart's object";
    // The static_cast does no check of its own; it relies on the type name compared a few lines
    // above.
    EXPECT_EQ(static_cast<const flow::Call*>(tapped->CommandAt(2))->callMode,
              flow::CallMode::WaitUntilFinished);
    EXPECT_FALSE(tapped->CommandAt(1)->Enabled());
    ASSERT_NE(tapped->GetEventHandler(), nullptr);
    EXPECT_EQ(tapped->GetEventHandler()->ParentBlock(), tapped);
    // DoorTapped is the one block with an ObjectClicked handler, so the first such component on
    // the object has to be the handler of this block.
    EXPECT_EQ(object->GetComponent<flow::ObjectClicked>(), tapped->GetEventHandler());
    EXPECT_EQ(flowchart->FindBlock("Open")->GetEventHandler(), nullptr);
}

TEST_F(FlowchartData, TheLoadedLevelRuns) {
    flow::Flowchart* flowchart = LoadLevel();
    Frames(1);
    EXPECT_EQ(Seen(), Labels{"started"}) << "the game-started block runs when the scene starts";
    // Volume is 0.5 and the wait takes its duration from it: 30 frames of 1/60 s.
    Frames(30);
    EXPECT_EQ(Seen(), (Labels{"started", "waited"})) << "it waited Volume = 0.5 s";

    // The click callback is called directly, so the test needs no camera, collider or pointer
    // input.
    engine::GameObject::Find("Door")->GetComponent<flow::Clickable2D>()->OnMouseUpAsButton();
    // "opened" comes before "tapped" because the call waits for Open to finish. The disabled
    // Record leaves no "off", and since no frame is stepped, the whole chain runs inside the
    // click.
    EXPECT_EQ(Seen(), (Labels{"started", "waited", "opened", "tapped"}));
    EXPECT_EQ(flowchart->GetIntegerVariable("Taps"), 1);
    EXPECT_TRUE(flowchart->GetBooleanVariable("IsOpen"));
}

TEST_F(FlowchartData, InstantiatedCopiesRunOnTheirOwnVariables) {
    flow::Flowchart* original = LoadLevel();
    // Copying has to redirect the links inside the object: commands and handlers to the copied
    // block, variable slots to the copied variables. A link still pointing at the original would
    // let the two levels change each other.
    engine::GameObject* copyObject = engine::Instantiate(*original->GetGameObject());
    auto* copy = copyObject->GetComponent<flow::Flowchart>();
    ASSERT_NE(copy, original);
    ASSERT_EQ(copy->Blocks().size(), 3u);
    const flow::Block* block = copy->FindBlock("DoorTapped");
    EXPECT_EQ(block->GetGameObject(), copyObject);
    for (const auto& command : block->Commands()) {
        EXPECT_EQ(command->GetGameObject(), copyObject);
        EXPECT_EQ(command->ParentBlock(), block);
    }
    EXPECT_EQ(block->GetEventHandler()->ParentBlock(), block);
    EXPECT_FALSE(block->CommandAt(1)->Enabled());

    // Started by name on the copy, so the original's block does not run and its variables must
    // keep their loaded values.
    copy->ExecuteBlock("DoorTapped");
    EXPECT_EQ(copy->GetIntegerVariable("Taps"), 1);
    EXPECT_TRUE(copy->GetBooleanVariable("IsOpen"));
    EXPECT_EQ(original->GetIntegerVariable("Taps"), 0) << "the copy's commands point at the copy's variables";
    EXPECT_FALSE(original->GetBooleanVariable("IsOpen"));

    // A slot bound to a variable follows the copy's variable.
    copy->SetFloatVariable("Volume", 2.0f);
    // Command 1 of Start is the Wait bound to Volume. Reading 2.0 shows that the slot looks the
    // variable up in the copy; a link to the original would still give 0.5.
    const auto* wait = static_cast<const flow::Wait*>(copy->FindBlock("Start")->CommandAt(1));
    EXPECT_FLOAT_EQ(wait->duration.Value(), 2.0f);
}

TEST_F(FlowchartData, ErrorsNameTheFileAndThePlace) {
    struct Case {
        json flowchart;
        const char* error;
    };
    // Wraps the parts under test in a Flowchart component, so that each case spells out only what
    // is wrong with it. Variables may be left out and are then an empty array.
    auto with = [](json blocks, json variables = json::array()) {
        return json{
            {"type", "Flowchart"}, {"variables", std::move(variables)}, {"blocks", std::move(blocks)}};
    };
    // The first cases cover unknown names, types used in the wrong role, duplicates and mismatched
    // variable types. A "type" that is not a string cannot be quoted, so the place then shows
    // empty brackets, as in "command 0 ()". The numbers at the end lie just or far outside their
    // range: 1e39 and -1e300 fit a double but not a float, whose limit is about 3.4e38; 4294967296
    // is 2^32, which would turn into 0 if cut to 32 bits; 2147483648 is one more than the largest
    // 32-bit integer.
    const Case cases[] = {
        {with({{{"name", "A"}, {"commands", {{{"type", "Teleport"}}}}}}),
         "Level (Flowchart): block \"A\": command 0 (Teleport): unknown command type \"Teleport\""},
        {with({{{"name", "A"}, {"commands", {{{"type", "Wait"}, {"seconds", 1}}}}}}),
         "block \"A\": command 0 (Wait): unknown field \"seconds\" of Wait"},
        {with({{{"name", "A"}, {"commands", {{{"type", "Clickable2D"}}}}}}),
         "\"Clickable2D\" is not a command"},
        {with({{{"name", "A"}}, {{"name", "A"}}}), "the block name \"A\" is used twice"},
        {with({{{"name", "A"}, {"eventHandler", {{"type", "Wait"}}}}}),
         "block \"A\": event handler (Wait): \"Wait\" is not an event handler"},
        {with({}, {{{"type", "Float"}, {"key", "v"}}, {{"type", "Integer"}, {"key", "v"}}}),
         "variable \"v\": the variable key \"v\" is used twice"},
        {with({}, {{{"type", "Color"}, {"key", "tint"}}}), "unknown variable type \"Color\""},
        {with({{{"name", "A"}, {"commands", {{{"type", "Wait"}, {"duration", {{"variable", "Taps"}}}}}}}},
              {{{"type", "Integer"}, {"key", "Taps"}}}),
         "the variable \"Taps\" is Integer, not Float"},
        {with({{{"name", "A"}, {"commands", {{{"type", "Call"}, {"callMode", "Later"}}}}}}),
         "unknown call mode \"Later\""},
        {with({{{"name", "A"}, {"commands", {{{"type", 5}}}}}}),
         "block \"A\": command 0 (): a command needs a \"type\" string"},
        {with({{{"name", "A"}, {"eventHandler", {{"type", true}}}}}),
         "block \"A\": event handler (): an event handler needs a \"type\" string"},
        {with({{{"name", "A"}, {"eventHandler", "GameStarted"}}}),
         "block \"A\": event handler (): an event handler needs a \"type\" string"},
        {with({{{"name", "A"}, {"commands", {{{"type", "Wait"}, {"duration", 1e39}}}}}}),
         "command 0 (Wait): expected a finite number, found 1e+39"},
        {with({{{"name", "A"}, {"commands", {{{"type", "Call"}, {"callMode", 4294967296}}}}}}),
         "expected call mode, found 4294967296"},
        {with({}, {{{"type", "Integer"}, {"key", "Taps"}, {"value", 2147483648}}}),
         "variable \"Taps\": expected an integer from -2147483648 to 2147483647, found 2147483648"},
        {with({}, {{{"type", "Float"}, {"key", "Volume"}, {"value", -1e300}}}),
         "variable \"Volume\": expected a finite number, found -1e+300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The file and object checked below are the same in every case, so the log is emptied to
        // keep an earlier message from passing for a new one.
        world.Log().Clear();
        engine::Scene::Reset();
        const json scene = {{"objects", {{{"name", "Level"}, {"components", {c.flowchart}}}}}};
        EXPECT_FALSE(Load(scene, "Prefabs/Levels/Bad.prefab.json"));
        EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, c.error));
        EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error,
                                         "Prefabs/Levels/Bad.prefab.json: Level (Flowchart)"));
        // Loading is all or nothing here: an error deep in a component must also take away the
        // object that was being built.
        EXPECT_EQ(engine::GameObject::Find("Level"), nullptr) << "nothing is left behind";
    }
}

TEST_F(FlowchartData, EveryRuntimeTypeHasItsMenuEntry) {
    struct Case {
        const char* type;
        flow::MenuKind kind;
        const char* category;
        const char* name;
    };
    // The table is kept by hand and the loop checks just these rows, so a new type is covered once
    // it has a row. The first column is the name used in scene data, the last the one shown in the
    // menu, which may have spaces, as in "ElseIf" and "Else If".
    const Case cases[] = {
        {"Call", flow::MenuKind::Command, "Flow", "Call"},
        {"Wait", flow::MenuKind::Command, "Flow", "Wait"},
        {"If", flow::MenuKind::Command, "Flow", "If"},
        {"ElseIf", flow::MenuKind::Command, "Flow", "Else If"},
        {"Else", flow::MenuKind::Command, "Flow", "Else"},
        {"End", flow::MenuKind::Command, "Flow", "End"},
        {"Stop", flow::MenuKind::Command, "Flow", "Stop"},
        {"StopBlock", flow::MenuKind::Command, "Flow", "Stop Block"},
        {"StopFlowchart", flow::MenuKind::Command, "Flow", "Stop Flowchart"},
        {"SetVariable", flow::MenuKind::Command, "Variable", "Set Variable"},
        {"SaveVariable", flow::MenuKind::Command, "Variable", "Save Variable"},
        {"LoadVariable", flow::MenuKind::Command, "Variable", "Load Variable"},
        {"SetActive", flow::MenuKind::Command, "Scripting", "Set Active"},
        {"Log", flow::MenuKind::Command, "Scripting", "Log"},
        {"PlaySound", flow::MenuKind::Command, "Audio", "Play Sound"},
        {"SetMusicVolume", flow::MenuKind::Command, "Audio", "Set Music Volume"},
        {"MoveTo", flow::MenuKind::Command, "Tween", "Move To"},
        {"RotateTo", flow::MenuKind::Command, "Tween", "Rotate To"},
        {"ScaleTo", flow::MenuKind::Command, "Tween", "Scale To"},
        {"Fade", flow::MenuKind::Command, "Tween", "Fade"},
        {"StopTweens", flow::MenuKind::Command, "Tween", "Stop Tweens"},
        {"GameStarted", flow::MenuKind::EventHandler, "Flow", "Game Started"},
        {"ObjectClicked", flow::MenuKind::EventHandler, "Sprite", "Object Clicked"},
        {"ButtonClicked", flow::MenuKind::EventHandler, "UI", "Button Clicked"},
        {"DragStarted", flow::MenuKind::EventHandler, "Sprite", "Drag Started"},
        {"DragEntered", flow::MenuKind::EventHandler, "Sprite", "Drag Entered"},
        {"DragExited", flow::MenuKind::EventHandler, "Sprite", "Drag Exited"},
        {"DragCompleted", flow::MenuKind::EventHandler, "Sprite", "Drag Completed"},
        {"DragCancelled", flow::MenuKind::EventHandler, "Sprite", "Drag Cancelled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const flow::MenuEntry* entry = flow::Menu::Find(c.type);
        // The entry is read right below, so a missing one has to end the test here.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->kind, c.kind);
        EXPECT_EQ(entry->category, c.category);
        EXPECT_EQ(entry->name, c.name);
        EXPECT_FALSE(entry->help.empty());
        const engine::TypeInfo* type = engine::TypeRegistry::Find(c.type);
        ASSERT_NE(type, nullptr);
        // Ties the two registries together: an entry listed as a command must belong to a type
        // derived from Command, and any other row to one derived from EventHandler.
        EXPECT_TRUE(type->IsA(c.kind == flow::MenuKind::Command ? "Command" : "EventHandler"));
    }
    // The menu must show the very text of the shared constant, not a copy that could drift from
    // it.
    EXPECT_EQ(flow::Menu::Find("MoveTo")->help, flow::kMoveToHelp);
}

// The example of flow/README.md is a working level.
TEST_F(FlowchartData, TheDocumentedExampleLoadsAndPlays) {
    const std::optional<std::string> text =
        engine::Files::ReadText(testing_support::SourceDir() / "flow/README.md");
    ASSERT_TRUE(text.has_value());
    const std::string& readme = *text;
    // The first JSON block in the README is the one played, so another one placed above it would
    // be loaded instead.
    const std::size_t start = readme.find("```json");
    ASSERT_NE(start, std::string::npos);
    // The opening mark "```json" is 7 characters long. The search starts behind it, as it would
    // otherwise find the opening mark again, and the same 7 is taken off the length so that only
    // the JSON between the marks is parsed.
    const std::size_t end = readme.find("```", start + 7);
    ASSERT_TRUE(Load(json::parse(readme.substr(start + 7, end - start - 7)), "flow/README.md"));
    // The object names, the DoorOpen variable, the height of 2 and the "won" message come from the
    // README, so editing the example there can break this test.
    flow::Flowchart* level = FlowchartOf("Level12");
    auto* door = engine::GameObject::Find("Door")->GetComponent<flow::Clickable2D>();
    Frames(40);
    // All three taps come without a frame between them. The door counts as open at once, but the
    // move takes time, so "won" may not be logged yet.
    for (int tap = 0; tap < 3; ++tap) door->OnMouseUpAsButton();
    EXPECT_TRUE(level->GetBooleanVariable("DoorOpen"));
    EXPECT_FALSE(world.Log().Contains(engine::LogLevel::Info, "won")) << "the move is waited for";
    // Half a second is enough for the door to reach its height and for the commands after the move
    // to run.
    Frames(30);
    EXPECT_NEAR(door->GetTransform()->Position().y, 2.0f, 1e-3f);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Info, "won"));
}

}  // namespace
}  // namespace flow_test
