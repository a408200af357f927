/*
 * Drives the obstacle launcher and its three obstacle kinds through small JSON scenes and checks
 * timing, reuse, movement and hits. A test builds a scene, steps the world in frames of 1/16 s,
 * then reads the launcher's pool or the marks left by the flowchart. The pool is built in Start,
 * so at least one frame must be stepped before an entry is touched. Tests that place an obstacle
 * by hand build the launcher switched off, so that no launch of its own interferes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Messages.h"
#include "game/GameTestWorld.h"
#include "game/TestComponents.h"
#include "minigames/AvoidObstaclesComponet.h"
#include "minigames/ObstacleBase.h"
#include "minigames/Obstacle_Horizontal.h"
#include "minigames/Obstacle_Slant.h"

namespace {

using game_test::MarkCommand;
using Names = std::vector<std::string>;

// Exact binary frames: a 1 s cool-down is 16 of them.
constexpr float kDt = 1.0f / 16.0f;

// A launcher 2 units above the player with one template of the given kind (inactive, so only the
// pool's copies fly), and a flowchart whose "lose" block is marked.
std::string Stage(const std::string& templateComponent, bool launching) {
    // Both arguments are pasted in as text, so templateComponent must be one complete component
    // object without a trailing comma. The hero has no transform entry and stands at the origin,
    // straight below the spawn point; the untagged rock waits at x = -3, clear of the drop.
    return R"({"objects": [
      {"name": "Script", "id": "script", "components": [{"type": "Flowchart", "blocks": [
        {"name": "lose", "commands": [{"type": "MarkCommand", "mark": "lose"}]}]}]},
      {"name": "Hero", "tag": "Player", "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}]},
      {"name": "Rock", "transform": {"position": [-3, 0, 0]},
       "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}]},
      {"name": "Spawn", "id": "spawn", "transform": {"position": [0, 2, 0]}},
      {"name": "Template", "id": "template", "active": false, "components": [
        {"type": "CircleCollider2D", "isTrigger": true, "radius": 0.25}, )" +
           templateComponent + R"(]},
      {"name": "Launcher", "components": [{"type": "AvoidObstaclesComponet",
        "Flowchart": {"ref": "script", "component": "Flowchart"}, "ShootPoint": {"ref": "spawn", "component": "Transform"},
        "ObstacleArry_PreGo": [{"ref": "template"}], "isCanShoot": )" +
           (launching ? "true" : "false") + "}]}]}";
}

// Equal bounds leave the random draw no room: a vertical obstacle starts at x = 0, right above the
// hero.
constexpr const char* kVertical =
    R"({"type": "Obstacle_Vertical", "shootPointXMin": 0, "shootPointXMax": 0})";

class ObstacleDodging : public ::testing::Test {
  protected:
    // Seeding comes before the objects are added so that later random draws repeat from run to
    // run. The marks are reached through a static accessor and not through this world, so they are
    // emptied to keep an earlier test's entries out.
    void Build(const std::string& templateComponent = kVertical, bool launching = true) {
        engine::Random::Seed(7);
        world.AddObjects(Stage(templateComponent, launching));
        MarkCommand::Marks().clear();
    }
    game::AvoidObstaclesComponet& launcher() const {
        return *engine::GameObject::Find("Launcher")->GetComponent<game::AvoidObstaclesComponet>();
    }
    game::ObstacleBase& Entry(int i) const { return *launcher().Pool()[static_cast<std::size_t>(i)]; }
    int Shown() const {
        int shown = 0;
        for (const auto& obstacle : launcher().Pool())
            shown += obstacle->GetGameObject()->ActiveSelf() ? 1 : 0;
        return shown;
    }
    void Frames(int count) { world.World().Step(count, kDt); }
    // Out of the obstacles' way, for tests that count launches.
    static void HeroAside() { engine::GameObject::Find("Hero")->GetTransform()->SetPosition({50, 0, 0}); }

    game_test::GameTestWorld world;
};

TEST_F(ObstacleDodging, StartBuildsAHiddenPoolOfFifteenAtTheSpawnPoint) {
    // With launching on, the first frame would already show one entry.
    Build(kVertical, false);
    Frames(1);
    ASSERT_EQ(launcher().Pool().size(), 15u);
    EXPECT_EQ(Shown(), 0);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(Entry(i).GetTransform()->Parent(), launcher().GetTransform());
        EXPECT_EQ(Entry(i).GetTransform()->Position(), engine::Vector3(0, 2, 0));
        EXPECT_EQ(Entry(i).AvoidObstaclesComponet.Get(), &launcher());
    }
}

TEST_F(ObstacleDodging, LaunchesComeOnceASecondAndCycleThroughThePool) {
    Build();
    HeroAside();
    Frames(1);
    EXPECT_EQ(Shown(), 1) << "the first launch comes in the first frame";
    EXPECT_EQ(launcher().CurrObIndex(), 1);
    Frames(15);
    EXPECT_EQ(Shown(), 1) << "one second of cool-down";
    Frames(1);
    EXPECT_EQ(Shown(), 2);
    // Launches fall in frames 1, 17, 33 and so on. Thirteen more periods end in frame 225, the
    // frame of the fifteenth launch, which uses the last entry.
    Frames(16 * 13);
    EXPECT_EQ(Shown(), 15);
    EXPECT_EQ(launcher().CurrObIndex(), 0) << "wrapped from 15 to 0";
    // The sixteenth launch places entry 0 again although it is still falling.
    const float fallen = Entry(0).GetTransform()->Position().y;
    Frames(16);
    EXPECT_LT(fallen, 2.0f - 10.0f);
    EXPECT_NEAR(Entry(0).GetTransform()->Position().y, 2.0f, 2.0f * kDt) << "back at the top";
    EXPECT_EQ(launcher().GetTransform()->ChildCount(), 15) << "reused, never made anew";
}

TEST_F(ObstacleDodging, SpeedUpsLandOnEntriesFiveTenAndZeroAndCompound) {
    Build();
    HeroAside();
    // Launch n uses entry n mod 15, so the six speed-ups land on entries 5, 10, 0, 5, 10 and 0.
    // Each of the three is raised twice, to 1.5 * 1.15 * 1.15 = 1.98375, so a raised speed must
    // survive reuse.
    Frames(1 + 16 * 30);  // launches 0 to 30: the timer runs out at launches 5, 10, 15, 20, 25, 30
    const float twice = 1.5f * 1.15f * 1.15f;
    for (int i = 0; i < 15; ++i) {
        const bool spedUp = i == 0 || i == 5 || i == 10;
        EXPECT_NEAR(Entry(i).Speed, spedUp ? twice : 1.5f, 1e-5f) << "entry " << i;
    }
}

TEST_F(ObstacleDodging, StopHaltsLaunchesAtOnceAndStartResumesInTheNextFrame) {
    Build();
    HeroAside();
    Frames(1);
    engine::SendMessage(engine::GameObject::Find("Launcher"), "StopBulletMove");
    // Three cool-downs pass; a launcher still running would show four entries.
    Frames(16 * 3);
    EXPECT_EQ(Shown(), 1);
    const float y = Entry(0).GetTransform()->Position().y;
    EXPECT_LT(y, 2.0f) << "obstacles in flight keep moving";
    engine::SendMessage(engine::GameObject::Find("Launcher"), "StartGame");
    Frames(1);
    EXPECT_EQ(Shown(), 2) << "the cool-down ran on while stopped";
}

TEST_F(ObstacleDodging, OnlyTheTaggedPlayerIsHitAndEveryHitAsksForLose) {
    // Half the box (0.5) plus the radius (0.25) puts the contact at y = 0.75, so the fall from 2
    // takes 1.25 / 1.5, about 0.83 s. That is shorter than the launch interval, so each hit comes
    // before the next launch.
    Build();
    // Each obstacle falls onto the player below the spawn point within a second of its launch.
    Frames(16);
    EXPECT_EQ(MarkCommand::Marks(), Names{"lose"});
    EXPECT_FALSE(Entry(0).GetGameObject()->ActiveSelf()) << "hidden on the hit";
    Frames(16);
    EXPECT_EQ(MarkCommand::Marks(), (Names{"lose", "lose"}));
    EXPECT_EQ(Shown(), 0);
    Frames(1);
    EXPECT_EQ(Shown(), 1) << "a hit does not stop the launcher";
}

TEST_F(ObstacleDodging, AContactWithoutThePlayerTagIsIgnored) {
    Build();
    // The rock takes the hero's place in the line of fall, so the missing tag is what decides. Two
    // seconds carry entry 0 about 3 units down, past the rock.
    engine::GameObject::Find("Rock")->GetTransform()->SetPosition({0, 0, 0});
    engine::GameObject::Find("Hero")->GetTransform()->SetPosition({5, 0, 0});
    Frames(16 * 2);
    EXPECT_TRUE(MarkCommand::Marks().empty());
    EXPECT_TRUE(Entry(0).GetGameObject()->ActiveSelf());
}

// Draws placements until the obstacle starts on the wanted side (the draw is random).
template <class Kind>
Kind& PlacedOnSide(game::AvoidObstaclesComponet& launcher, bool right) {
    // The reference cast throws std::bad_cast if the pool holds another kind. After 64 draws
    // without a match the last placement is returned anyway, and the caller's checks on the side
    // then fail. A start at x = 0 counts as left.
    auto& obstacle = dynamic_cast<Kind&>(*launcher.Pool()[0]);
    for (int tries = 0; tries < 64; ++tries) {
        obstacle.SetShootPointAndDiretion();
        if ((obstacle.GetTransform()->Position().x > 0.0f) == right) break;
    }
    return obstacle;
}

TEST_F(ObstacleDodging, AHorizontalObstacleFromTheRightSinksPointFourPerUnitAcross) {
    Build(R"({"type": "Obstacle_Horizontal", "shootPointXMin": -4, "shootPointXMax": 4,
              "shootPointYMin": 1, "shootPointYMax": 3, "Speed": 2})",
          false);
    Frames(1);
    auto& obstacle = PlacedOnSide<game::Obstacle_Horizontal>(launcher(), true);
    const engine::Vector3 start = obstacle.GetTransform()->Position();
    EXPECT_EQ(start.x, 4.0f);
    EXPECT_GE(start.y, 1.0f);
    EXPECT_LE(start.y, 3.0f);
    obstacle.GetGameObject()->SetActive(true);
    // Half a second at speed 2 gives -1 across and -0.4 down; both are negative, so the ratio is
    // positive.
    Frames(8);
    const engine::Vector3 moved = obstacle.GetTransform()->Position() - start;
    EXPECT_NEAR(moved.x, -2.0f * 8 * kDt, 1e-4f);
    EXPECT_NEAR(moved.y / moved.x, 0.4f, 1e-4f);
    EXPECT_EQ(obstacle.mObType, game::ObstaclesType::ObstacleHor);
}

TEST_F(ObstacleDodging, ASlantObstacleCrossesTowardsTheMiddleFromEitherSide) {
    Build(R"({"type": "Obstacle_Slant", "shootPointXMin": -4, "shootPointXMax": 4,
              "shootPointYMin": 2, "shootPointYMax": 2})",
          false);
    Frames(1);
    // The third pass goes back to the left after a start from the right, so a rotation left over
    // on the reused entry 0 would show.
    for (bool right : {false, true, false}) {
        auto& obstacle = PlacedOnSide<game::Obstacle_Slant>(launcher(), right);
        obstacle.GetGameObject()->SetActive(true);
        const engine::Vector3 start = obstacle.GetTransform()->Position();
        EXPECT_NEAR(obstacle.GetTransform()->EulerAngles().y, right ? 0.0f : 180.0f, 1e-3f);
        Frames(4);
        const engine::Vector3 moved = obstacle.GetTransform()->Position() - start;
        EXPECT_NEAR(moved.x, (right ? -1.0f : 1.0f) * 1.5f * 4 * kDt, 1e-4f)
            << "from the " << (right ? "right" : "left");
        EXPECT_NEAR(moved.y, -1.5f * 4 * kDt, 1e-4f);
        EXPECT_EQ(obstacle.mObType, game::ObstaclesType::ObstacleSlant);
    }
}

TEST_F(ObstacleDodging, ALauncherWithoutTemplatesSaysSoAndLaunchesNothing) {
    // Build would supply a template, so the scene is added directly. Twenty frames span more than
    // one cool-down, which gives the enabled launcher time for a second attempt.
    world.AddObjects(
        R"({"objects": [{"name": "Launcher", "components": [{"type": "AvoidObstaclesComponet", "isCanShoot": true}]}]})");
    Frames(20);
    EXPECT_TRUE(launcher().Pool().empty());
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "carries no obstacle"));
}

}  // namespace
