/*
 * Checks flowchart variables along the ways they can be reached: by key on the flowchart, through
 * a held typed reference, through a value slot and through a SetVariable command loaded from JSON.
 * These ways share one stored value, so a write through one is read back through another. The last
 * two tests build a whole scene as JSON and load it; where loading succeeds, the block is executed
 * and the variable's text compared. Failures are judged by the log as well as by the value left
 * behind.
 */
#include "FlowFixture.h"

#include "engine/core/Scene.h"
#include "flow/ValueSlot.h"
#include "flow/commands/SetVariable.h"

namespace flow_test {
namespace {

using nlohmann::json;

class Variables : public FlowTest {
  protected:
    flow::Flowchart* flowchart = MakeFlowchart("Data");
};

TEST_F(Variables, TypedReadsAndWritesByKey) {
    flowchart->AddVariable<flow::BooleanVariable>("IsTest", false);
    flowchart->AddVariable<flow::IntegerVariable>("CurrScreen", 1);
    flowchart->AddVariable<flow::FloatVariable>("Volume", 1.0f);
    flowchart->AddVariable<flow::StringVariable>("Who", "guest");
    flowchart->AddVariable<flow::Vector3Variable>("CamareLMove");
    flowchart->SetBooleanVariable("IsTest", true);
    flowchart->SetIntegerVariable("CurrScreen", 3);
    flowchart->SetFloatVariable("Volume", 0.25f);
    flowchart->SetStringVariable("Who", "player");
    flowchart->SetVector3Variable("CamareLMove", {-3.75f, -0.98f, -10.0f});
    EXPECT_TRUE(flowchart->GetBooleanVariable("IsTest"));
    EXPECT_EQ(flowchart->GetIntegerVariable("CurrScreen"), 3);
    EXPECT_FLOAT_EQ(flowchart->GetFloatVariable("Volume"), 0.25f);
    EXPECT_EQ(flowchart->GetStringVariable("Who"), "player");
    EXPECT_EQ(flowchart->GetVector3Variable("CamareLMove"), engine::Vector3(-3.75f, -0.98f, -10.0f));
    EXPECT_EQ(flowchart->AddVariable<flow::FloatVariable>("Volume"), nullptr) << "keys are unique";
}

TEST_F(Variables, MissingOrMistypedKeysAreLoggedAndChangeNothing) {
    flowchart->AddVariable<flow::IntegerVariable>("Count", 4);
    // The key exists but holds an Integer, so a Float read counts as missing: it gives 0 and a
    // warning, with no conversion from 4.
    EXPECT_FLOAT_EQ(flowchart->GetFloatVariable("Count"), 0.0f);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Warning,
                                     "flowchart \"Data\" has no Float variable \"Count\""));
    flowchart->SetBooleanVariable("Missing", true);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Warning, "has no Boolean variable \"Missing\""));
    EXPECT_EQ(flowchart->GetIntegerVariable("Count"), 4);
    // Setting an unknown key does not create it.
    EXPECT_EQ(flowchart->FindVariable("Missing"), nullptr);
}

TEST_F(Variables, ATypedLookupHeldInAFieldSeesLaterWrites) {
    flowchart->AddVariable<flow::Vector3Variable>("CamareRMove");
    engine::Ref<flow::Vector3Variable> rMove = flowchart->GetVariable<flow::Vector3Variable>("CamareRMove");
    ASSERT_TRUE(rMove);
    EXPECT_EQ(flowchart->GetVariable<flow::FloatVariable>("CamareRMove"), nullptr) << "the lookup is typed";
    flowchart->SetVector3Variable("CamareRMove", {3.75f, -0.98f, -10.0f});
    EXPECT_EQ(rMove->value, engine::Vector3(3.75f, -0.98f, -10.0f));
    // Writes past the setter, straight into the variable; the read by key sees it because the
    // reference and the flowchart share the same object.
    rMove->value.x = 4.275f;
    EXPECT_FLOAT_EQ(flowchart->GetVector3Variable("CamareRMove").x, 4.275f);
    engine::GameObject::Destroy(flowchart->GetGameObject());
    // The reference is checked after a frame has passed; by then it tests false instead of
    // dangling.
    Frames(1);
    EXPECT_FALSE(rMove) << "the held lookup knows when its flowchart is gone";
}

TEST_F(Variables, ASlotBoundToAVariableReadsItsCurrentValue) {
    auto* speed = flowchart->AddVariable<flow::FloatVariable>("Speed", 2.0f);
    flow::FloatSlot slot(7.0f);
    EXPECT_FLOAT_EQ(slot.Value(), 7.0f);
    // Once bound, the slot reads the variable and its own 7.0 no longer counts.
    slot.SetVariable(speed);
    EXPECT_FLOAT_EQ(slot.Value(), 2.0f);
    flowchart->SetFloatVariable("Speed", 5.5f);
    EXPECT_FLOAT_EQ(slot.Value(), 5.5f);
    slot.Assign(9.0f);
    EXPECT_FLOAT_EQ(flowchart->GetFloatVariable("Speed"), 9.0f)
        << "assigning a bound slot writes the variable";
    EXPECT_EQ(slot.Describe(), "Speed");
}

TEST_F(Variables, SetVariableFromDataWithEveryOperator) {
    struct Case {
        json variable;
        const char* op;
        json value;
        std::string expected;
    };
    // Edge cases in the table: 6 / 4 truncates to 1, division by 0 keeps 6, 1.5 times the variable
    // "other" (2.0) prints as 3, and a two-element vector gets 0 for z. In the braces of
    // nlohmann::json a list of pairs that start with a string becomes an object, another list an
    // array.
    const Case cases[] = {
        {{{"type", "Integer"}, {"key", "v"}, {"value", 6}}, "=", 2, "2"},
        {{{"type", "Integer"}, {"key", "v"}, {"value", 6}}, "+=", 2, "8"},
        {{{"type", "Integer"}, {"key", "v"}, {"value", 6}}, "-=", 2, "4"},
        {{{"type", "Integer"}, {"key", "v"}, {"value", 6}}, "*=", 2, "12"},
        {{{"type", "Integer"}, {"key", "v"}, {"value", 6}}, "/=", 4, "1"},
        {{{"type", "Integer"}, {"key", "v"}, {"value", 6}}, "/=", 0, "6"},
        {{{"type", "Float"}, {"key", "v"}, {"value", 1.5}}, "*=", {{"variable", "other"}}, "3"},
        {{{"type", "String"}, {"key", "v"}, {"value", "门"}}, "+=", "开", "门开"},
        {{{"type", "Boolean"}, {"key", "v"}, {"value", false}}, "=", true, "true"},
        {{{"type", "Vector3"}, {"key", "v"}}, "=", {1, 2}, "(1, 2, 0)"},
    };
    for (const Case& c : cases) {
        // Names the failing case, since the cases share the same assertions.
        SCOPED_TRACE(std::string(c.op) + " " + c.value.dump());
        // Each case loads an object called "Level", so the previous one has to go before the
        // lookup by name.
        engine::Scene::Reset();
        // The variable "other" is declared for each case, though one case reads it, so a single
        // scene layout serves the whole table.
        const json scene = {
            {"objects",
             {{{"name", "Level"},
               {"components",
                {{{"type", "Flowchart"},
                  {"variables", {c.variable, {{"type", "Float"}, {"key", "other"}, {"value", 2.0}}}},
                  {"blocks",
                   {{{"name", "Main"},
                     {"commands",
                      {{{"type", "SetVariable"},
                        {"variable", "v"},
                        {"operator", c.op},
                        {"value", c.value}}}}}}}}}}}}}};
        ASSERT_TRUE(Load(scene));
        flow::Flowchart* level = FlowchartOf("Level");
        level->ExecuteBlock("Main");
        EXPECT_EQ(level->FindVariable("v")->ValueText(), c.expected);
    }
    // Logged by the case that divides by 0 and checked once after the loop.
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Warning, "\"v\" cannot be divided by zero"));
}

TEST_F(Variables, SetOperatorsMustFitTheType) {
    const json scene = {{"objects",
                         {{{"name", "Level"},
                           {"components",
                            {{{"type", "Flowchart"},
                              {"variables", {{{"type", "Boolean"}, {"key", "b"}}}},
                              {"blocks",
                               {{{"name", "Main"},
                                 {"commands",
                                  {{{"type", "SetVariable"},
                                    {"variable", "b"},
                                    {"operator", "+="},
                                    {"value", true}}}}}}}}}}}}}};
    // The operator is checked against the type while loading, so no block has to run for the error
    // to appear.
    EXPECT_FALSE(Load(scene));
    EXPECT_TRUE(
        world.Log().Contains(engine::LogLevel::Error, "a Boolean variable can only be set with \"=\""));
}

}  // namespace
}  // namespace flow_test
