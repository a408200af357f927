/*
 * Runs leveltool describe on the fixture level Door and checks both of its forms, plain text and a
 * DOT graph, for the pieces they must hold. Describe puts the arguments together and runs the
 * tool; the last test asks for a level that has no file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/TestPaths.h"
#include "tools/ToolRun.h"

namespace {

namespace fs = std::filesystem;

std::string FixtureRoot() {
    return (testing_support::SourceDir() / "tests/tools/fixtures/leveltool").string();
}

// The extra arguments go after the assets root, so {"--dot", "Door"} adds both the flag and the
// level name.
tools_test::ToolResult Describe(const std::vector<std::string>& extra, const fs::path& scratch) {
    std::vector<std::string> args = {"describe", "--assets", FixtureRoot()};
    args.insert(args.end(), extra.begin(), extra.end());
    return tools_test::RunTool("leveltool", args, scratch);
}

TEST(LeveltoolDescribe, Text_ShowsInputObjectsBlocksStartersCommandsVariablesAndCalls) {
    testing_support::TempDir scratch;
    const auto result = Describe({"Door"}, scratch.Path());
    ASSERT_EQ(result.exit, 0) << result.error;
    // The pieces may come in any order, but a block and its "started by" line share one string and
    // so must follow each other directly.
    for (const char* line : {
             "  Door/Knob: Clickable2D, LongPressOrClickEventTrigger\n",
             "    Boolean Open = false\n",
             "  Block \"KnobTapped\"\n    started by ObjectClicked (Knob)\n",
             "  Block \"Open\"\n    started by Door (Flowchart): block \"KnobTapped\": command 1 (Call)\n",
             "  Block \"Rattle\"\n    started by Door/Knob (LongPressOrClickEventTrigger) onLongPress\n",
             "    0 CallMethodByName  Door : PlaySoundByIE : door-0\n",
             "    4 MoveTo  Knob over 0.2 seconds IsWait: True\n",
             "Calls into the game:\n",
             "  Door (Flowchart): block \"Open\": command 6 (CallMethodByName): UICanvas : "
             "ShowJieSuan_PanelInfo : "
             "win-door_open-null\n",
         })
        EXPECT_TRUE(tools_test::Contains(result.output, line)) << line << "\n---\n" << result.output;
}

TEST(LeveltoolDescribe, Dot_HasBlocksInCommandColoursAndAnEdgePerStart) {
    testing_support::TempDir scratch;
    const auto result = Describe({"--dot", "Door"}, scratch.Path());
    ASSERT_EQ(result.exit, 0) << result.error;
    const std::string& dot = result.output;
    EXPECT_TRUE(dot.starts_with("digraph \"Door\" {\n"));
    EXPECT_TRUE(tools_test::Contains(dot, "<b>KnobTapped</b>"));
    // CallMethodByName's button colour, and the Call in KnobTapped starting Open.
    EXPECT_TRUE(
        tools_test::Contains(dot, "bgcolor=\"#ebbfd9\">CallMethodByName  Door : PlaySoundByIE : door-0"));
    // Blocks are numbered from 0 in the order KnobTapped, Open, Rattle; starts from outside the
    // blocks are nodes of their own, start0 and start1.
    EXPECT_TRUE(tools_test::Contains(dot, "  block0 -> block1;\n")) << dot;
    EXPECT_TRUE(tools_test::Contains(dot, "label=\"ObjectClicked (Knob)\"];\n  start0 -> block0;\n")) << dot;
    EXPECT_TRUE(tools_test::Contains(dot, "onLongPress\"];\n  start1 -> block2;\n")) << dot;
    EXPECT_TRUE(dot.ends_with("}\n"));

    // Only the drawing needs Graphviz, so the checks above have already run when the test is
    // skipped.
    if (std::system("command -v dot >/dev/null 2>&1") != 0) GTEST_SKIP() << "Graphviz is not installed";
    const fs::path graph = scratch / "door.dot";
    tools_test::WriteAll(graph, dot);
    const std::string draw =
        "dot -Tsvg '" + graph.string() + "' -o '" + (scratch / "door.svg").string() + "'";
    // dot exits with an error on a malformed graph, which the text checks above could miss.
    EXPECT_EQ(std::system(draw.c_str()), 0);
    EXPECT_TRUE(tools_test::Contains(tools_test::ReadAll(scratch / "door.svg"), "KnobTapped"));
}

TEST(LeveltoolDescribe, LevelThatDoesNotBuild_ExitsOneWithItsErrors) {
    testing_support::TempDir scratch;
    // Attic has no file in the fixture root; the fault goes to the error stream and no partial
    // description is printed.
    const auto result = Describe({"Attic"}, scratch.Path());
    EXPECT_EQ(result.exit, 1);
    EXPECT_TRUE(tools_test::Contains(result.error, "Prefabs/Levels/Attic.prefab.json: no such level file"));
    EXPECT_EQ(result.output, "");
}

}  // namespace
