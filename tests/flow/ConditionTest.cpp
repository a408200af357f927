/*
 * Checks the If, ElseIf, Else and End commands on flowcharts loaded from JSON, so parsing and
 * running are tested together. Each test wraps its variables and commands in a one-object scene
 * and loads it; the running tests then execute block "Main" and read from the trace which branches
 * were taken. The last test stays at loading and checks that a bad comparison is refused with a
 * message that tells where it is.
 */
#include "FlowFixture.h"

#include "engine/core/Scene.h"
#include "flow/commands/Condition.h"

namespace flow_test {
namespace {

using nlohmann::json;
using Labels = std::vector<std::string>;

json Rec(const std::string& label) {
    return {{"type", "Record"}, {"label", label}};
}

// Tests rely on the fixed names here: object "Level" and block "Main". Brace depth matters,
// because nlohmann::json turns a list into an object when each element is a pair starting with a
// string, and into an array otherwise. An extra or lost pair of braces changes the document
// without a compile error.
json Scene(json variables, json commands) {
    return {{"objects",
             {{{"name", "Level"},
               {"components",
                {{{"type", "Flowchart"},
                  {"variables", std::move(variables)},
                  {"blocks", {{{"name", "Main"}, {"commands", std::move(commands)}}}}}}}}}}};
}

class Conditions : public FlowTest {};

TEST_F(Conditions, IfElseIfElseChainsTakeOneBranchAndNest) {
    const json commands = {
        {{"type", "If"}, {"variable", "n"}, {"compare", "=="}, {"value", 1}},
        Rec("one"),
        {{"type", "ElseIf"}, {"variable", "n"}, {"compare", ">="}, {"value", 5}},
        Rec("big"),
        {{"type", "If"}, {"variable", "flag"}, {"compare", "=="}, {"value", true}},
        Rec("big and flag"),
        {{"type", "Else"}},
        Rec("big without flag"),
        {{"type", "End"}},
        {{"type", "ElseIf"}, {"variable", "n"}, {"compare", "=="}, {"value", {{"variable", "limit"}}}},
        Rec("at the limit"),
        {{"type", "Else"}},
        Rec("other"),
        {{"type", "End"}},
        Rec("after"),
    };
    struct Case {
        int n;
        bool flag;
        Labels expected;
    };
    // For n = 7 without flag, the first If fails, 7 >= 5 holds and records "big", the nested If
    // fails and its Else records "big without flag"; the outer branches after that are skipped.
    // For n = 3 the value comes from the variable limit, which is 3. For n = 2 flag is true, but
    // the nested If lies in a branch not taken, so only "other" shows.
    const Case cases[] = {
        {1, true, {"one", "after"}},
        {7, true, {"big", "big and flag", "after"}},
        {7, false, {"big", "big without flag", "after"}},
        {3, false, {"at the limit", "after"}},
        {2, true, {"other", "after"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("n = " + std::to_string(c.n) + (c.flag ? ", flag" : ""));
        Trace().clear();
        // Each case loads another object called "Level", and FlowchartOf looks it up by name, so
        // the one from the case before has to go first.
        engine::Scene::Reset();
        const json variables = {{{"type", "Integer"}, {"key", "n"}, {"value", c.n}},
                                {{"type", "Boolean"}, {"key", "flag"}, {"value", c.flag}},
                                {{"type", "Integer"}, {"key", "limit"}, {"value", 3}}};
        ASSERT_TRUE(Load(Scene(variables, commands)));
        FlowchartOf("Level")->ExecuteBlock("Main");
        EXPECT_EQ(Seen(), c.expected);
    }
}

TEST_F(Conditions, NumbersTakeEveryComparison) {
    struct Case {
        const char* op;
        float value;
        bool expected;
    };
    // The variable holds 2.5, which binary floating point stores exactly, so == and the edges of <
    // and <= can be tested without a tolerance.
    const Case cases[] = {{"==", 2.5f, true}, {"==", 2.0f, false}, {"!=", 2.0f, true}, {"<", 3.0f, true},
                          {"<", 2.5f, false}, {">", 2.0f, true},   {"<=", 2.5f, true}, {">=", 2.6f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("2.5 ") + c.op + " " + std::to_string(c.value));
        Trace().clear();
        engine::Scene::Reset();
        ASSERT_TRUE(
            Load(Scene({{{"type", "Float"}, {"key", "speed"}, {"value", 2.5}}},
                       {{{"type", "If"}, {"variable", "speed"}, {"compare", c.op}, {"value", c.value}},
                        Rec("yes"),
                        {{"type", "End"}}})));
        FlowchartOf("Level")->ExecuteBlock("Main");
        EXPECT_EQ(Seen(), c.expected ? Labels{"yes"} : Labels{});
    }
}

TEST_F(Conditions, AnIfWithoutEndSkipsToTheEndOfTheBlock) {
    ASSERT_TRUE(Load(
        Scene({{{"type", "String"}, {"key", "name"}, {"value", "door"}}},
              {{{"type", "If"}, {"variable", "name"}, {"compare", "!="}, {"value", "door"}}, Rec("never")})));
    flow::Flowchart* flowchart = FlowchartOf("Level");
    flowchart->ExecuteBlock("Main");
    EXPECT_TRUE(Seen().empty());
    // The condition is false and there is no End to jump to. The block must finish then, not stay
    // active at the If.
    EXPECT_FALSE(flowchart->HasExecutingBlocks());
}

TEST_F(Conditions, TheSummaryNamesTheComparison) {
    ASSERT_TRUE(Load(Scene({{{"type", "Integer"}, {"key", "count"}, {"value", 0}}},
                           {{{"type", "If"}, {"variable", "count"}, {"compare", "<="}, {"value", 4}}})));
    // The block is never executed: the summary has to come from the loaded fields alone.
    const flow::Command* condition = FlowchartOf("Level")->FindBlock("Main")->CommandAt(0);
    EXPECT_EQ(condition->GetSummary(), "count <= 4");
}

TEST_F(Conditions, BadComparisonsAreLoadErrors) {
    struct Case {
        json variable;
        json condition;
        const char* error;
    };
    const Case cases[] = {
        {{{"type", "Boolean"}, {"key", "b"}, {"value", false}},
         {{"type", "If"}, {"variable", "b"}, {"compare", "<"}, {"value", true}},
         "a Boolean variable can only be compared with == or !="},
        {{{"type", "Integer"}, {"key", "i"}, {"value", 0}},
         {{"type", "If"}, {"variable", "i"}, {"compare", "=="}, {"value", "three"}},
         "expected an integer"},
        {{{"type", "Integer"}, {"key", "i"}, {"value", 0}},
         {{"type", "If"}, {"variable", "missing"}, {"compare", "=="}, {"value", 1}},
         "the flowchart has no variable \"missing\""},
        {{{"type", "Integer"}, {"key", "i"}, {"value", 0}},
         {{"type", "If"}, {"variable", "i"}, {"compare", "=>"}, {"value", 1}},
         "unknown comparison \"=>\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The place checked below reads the same in every case, so a message kept from an earlier
        // case would let that check pass.
        world.Log().Clear();
        engine::Scene::Reset();
        EXPECT_FALSE(Load(Scene({c.variable}, {c.condition}), "Prefabs/Levels/Bad.prefab.json"));
        EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, c.error));
        EXPECT_TRUE(world.Log().Contains(
            engine::LogLevel::Error,
            "Prefabs/Levels/Bad.prefab.json: Level (Flowchart): block \"Main\": command 0 (If)"))
            << "errors name the file and the place";
    }
}

}  // namespace
}  // namespace flow_test
