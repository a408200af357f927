#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GameTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Messages.h"
#include "minigames/BGMove.h"
#include "minigames/UiBGMove.h"

namespace {

using engine::GameObject;
using engine::Vector3;

float X(const char* name) {
    return GameObject::Find(name)->GetTransform()->LocalPosition().x;
}
float Y(const char* name) {
    return GameObject::Find(name)->GetTransform()->LocalPosition().y;
}

// Two 10-unit tiles side by side, scrolling left at 50 units a second (1 unit per physics step):
// when the first has run past -10 it goes behind the second at +10.
constexpr const char* kWorldTiles = R"({"objects": [{"name": "Sky", "components": [
  {"type": "BGMove", "speed": 50, "Direction": [-1, 0], "StartPos": [10, 0, 0], "EndPos": [-10, 0, 0],
   "BG1": {"ref": "a"}, "BG2": {"ref": "b"}}], "children": [
  {"name": "A", "id": "a", "transform": {"position": [0.3, 0, 0]}},
  {"name": "B", "id": "b", "transform": {"position": [10.3, 0, 0]}}]}]})";

TEST(BGMove, AWrappedTileKeepsItsOvershootSoTheTwoStayJoined) {
    game_test::GameTestWorld world;
    world.AddObjects(kWorldTiles);
    for (int step = 0; step < 60; ++step) {
        world.World().Step(1, 0.02f);
        // The tiles always lie one tile width apart, whichever leads.
        EXPECT_NEAR(std::abs(X("A") - X("B")), 10.0f, 1e-3f) << "step " << step;
    }
    // A moved 60 units from 0.3: two wraps of 20 bring it to 0.3 - 60 + 40 = -19.7... past -10
    // again it wrapped a third time: -19.7 + 20 = 0.3. The overshoot is kept exactly.
    EXPECT_NEAR(X("A"), 0.3f, 1e-3f);
}

TEST(BGMove, ATileJustPastTheEndLandsAsFarPastTheStart) {
    game_test::GameTestWorld world;
    world.AddObjects(kWorldTiles);
    GameObject::Find("A")->GetTransform()->SetLocalPosition({-9.0f, 4.0f, 2.0f});
    world.World().Step(1, 0.02f);  // -9 - 1 = -10: on the end counts as past it
    EXPECT_NEAR(X("A"), 10.0f, 1e-4f);
    EXPECT_EQ(Y("A"), 0.0f) << "a wrapped tile goes back to the start's height";
    GameObject::Find("A")->GetTransform()->SetLocalPosition({-9.3f, 0.0f, 0.0f});
    world.World().Step(1, 0.02f);
    EXPECT_NEAR(X("A"), 9.7f, 1e-4f) << "0.3 past the end lands 0.3 past the start";
}

TEST(BGMove, VerticalTilesWrapOnYAndStopAndPlayByName) {
    game_test::GameTestWorld world;
    world.AddObjects(R"({"objects": [{"name": "Rain", "components": [
      {"type": "BGMove", "speed": 50, "Direction": [0, -1], "StartPos": [2, 10, 0], "EndPos": [0, -10, 0],
       "isHorizontal": false, "BG1": {"ref": "a"}}], "children": [
      {"name": "A", "id": "a", "transform": {"position": [2, -9.5, 0]}}]}]})");
    world.World().Step(1, 0.02f);
    EXPECT_NEAR(Y("A"), 9.5f, 1e-4f);
    EXPECT_EQ(X("A"), 2.0f);
    engine::SendMessage(GameObject::Find("Rain"), "StopMove");
    world.World().Step(5, 0.02f);
    EXPECT_NEAR(Y("A"), 9.5f, 1e-4f) << "stopped";
    engine::SendMessage(GameObject::Find("Rain"), "PlayMove");
    world.World().Step(1, 0.02f);
    EXPECT_NEAR(Y("A"), 8.5f, 1e-4f);
}

// Interface tiles run to larger x (canvas units; the root canvas here stands in screen pixels,
// so world and local units agree).
constexpr const char* kUiTiles = R"({"objects": [{"name": "Strip", "rect": {"size": [0, 0]}, "components": [
  {"type": "UiBGMove", "speed": 50, "Direction": [1, 0], "StartPos": [-200, 0, 0], "EndPos": [200, 0, 0],
   "BG1": {"ref": "a"}, "BG2": {"ref": "b"}, "isHorizontal": %s}], "children": [
  {"name": "A", "id": "a", "rect": {"size": [200, 50]}},
  {"name": "B", "id": "b", "rect": {"size": [200, 50], "anchoredPosition": [-200, 0]}}]}]})";

std::string UiTiles(bool horizontal) {
    std::string text = kUiTiles;
    text.replace(text.find("%s"), 2, horizontal ? "true" : "false");
    return text;
}

TEST(UiBGMove, WrapsTowardsLargerXWithoutAGap) {
    game_test::GameTestWorld world;
    world.AddObjects(UiTiles(true));
    for (int step = 0; step < 450; ++step) {
        world.World().Step(1, 0.02f);
        EXPECT_NEAR(std::abs(X("A") - X("B")), 200.0f, 1e-2f) << "step " << step;
        EXPECT_LT(X("A"), 200.0f);
    }
}

TEST(UiBGMove, VerticalTilesMoveButNeverWrap) {
    game_test::GameTestWorld world;
    world.AddObjects(UiTiles(false));
    world.World().Step(300, 0.02f);
    EXPECT_NEAR(X("A"), 300.0f, 1e-2f);
    EXPECT_NEAR(X("B"), 100.0f, 1e-2f);
}

}  // namespace
