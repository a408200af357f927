/*
 * Tests a launcher that fires pooled shots at a protected object, stepping the world in fixed 1/64
 * s frames so that timers can be checked to the frame. The launcher copies a hidden template into
 * fifteen entries, fires them in ring order and speeds them up over time, and a shot's touch
 * decides how the game ends. Plain shots fall, while the Gq_Bullet variant glides to a point and
 * has two scripted endings. GuardGame and GlidingShots use a bare world, and GlidingShotEndings
 * starts the game facade. Marked flowchart blocks record which ending ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/events/PointerEventData.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Messages.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/Block.h"
#include "flow/Flowchart.h"
#include "game/FacadeFixture.h"
#include "game/GameFacade.h"
#include "game/GameTestWorld.h"
#include "game/TestComponents.h"
#include "minigames/BaoHuGameComponet.h"
#include "minigames/Brid_Bullet.h"
#include "minigames/Gq_Bullet.h"

namespace {

using game::BaoHuGameComponet;
using game::Brid_Bullet;
using game::Gq_Bullet;
using game_test::MarkCommand;
using Names = std::vector<std::string>;

// Exact binary frames: 0.4 s of cool-down runs out in the 26th frame after a shot, 2 s of
// speed-up timer in the 128th frame.
constexpr float kDt = 1.0f / 64.0f;

// The fields are raw JSON fragments pasted into the stage. A comma stands before launcherFields in
// the template, so that string must hold at least one field and must not begin or end with a
// comma.
struct StageSpec {
    std::string shot = R"({"type": "Brid_Bullet"})";
    std::string launcherFields = R"("IsCanShoot": true)";
    std::string spawn = "[0, 3, 0]";
};

// The protected object below the launch point, a zone of each tag aside, a shot template
// (inactive, so only the pool's copies fly) with its burst as first child, and a level
// flowchart whose "lose" and "Sw15_fsHide" blocks are marked.
std::string Stage(const StageSpec& spec) {
    // Many timings below rest on these sizes. The protected box is centred at y = -3 and 1 unit
    // high, so its top is at -2.5. Shots are 0.5 units square and therefore touch things 0.25
    // units before their centre arrives.
    return R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
       "components": [{"type": "Camera", "orthographicSize": 9.6}]},
      {"name": "Script", "id": "script", "components": [{"type": "Flowchart",
        "variables": [{"type": "Boolean", "key": "IsLose", "value": false}],
        "blocks": [{"name": "lose", "commands": [{"type": "MarkCommand", "mark": "lose"}]},
                   {"name": "Sw15_fsHide", "commands": [{"type": "MarkCommand", "mark": "Sw15_fsHide"}]}]}]},
      {"name": "Guarded", "tag": "Enemy", "transform": {"position": [0, -3, 0]},
       "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [2, 1]}]},
      {"name": "Rock", "transform": {"position": [-6, 0, 0]},
       "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}]},
      {"name": "Near", "tag": "sw15_xp", "transform": {"position": [-20, 0, 0]},
       "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [2, 2]}, {"type": "SpriteRenderer"}]},
      {"name": "Trap", "tag": "sw15_jk2", "transform": {"position": [-30, 0, 0]},
       "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [0.5, 2]}]},
      {"name": "Far", "id": "far", "transform": {"position": [-2.94, 0.184, 0]}, "components": [{"type": "SpriteRenderer"}]},
      {"name": "Spawn", "id": "spawn", "transform": {"position": )" +
           spec.spawn + R"(}},
      {"name": "Shot", "id": "shot", "active": false,
       "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [0.5, 0.5]}, {"type": "SpriteRenderer"}, )" +
           spec.shot + R"(],
       "children": [{"name": "Burst", "active": false}]},
      {"name": "Launcher", "components": [{"type": "BaoHuGameComponet",
        "Flowchart": {"ref": "script", "component": "Flowchart"}, "ZiDan_Go": {"ref": "shot"},
        "ZidanSprite": {"atlas": "Sprites/Items", "name": "small"}, "ZhaDanSprite": {"atlas": "Sprites/Items", "name": "wide"},
        "sw15_fs": {"ref": "far"}, "ShootPoint": {"ref": "spawn", "component": "Transform"}, )" +
           spec.launcherFields + "}]}]}";
}

engine::GameObject* Object(const char* name) {
    return engine::GameObject::Find(name);
}

void Place(const char* name, engine::Vector3 at) {
    Object(name)->GetTransform()->SetPosition(at);
}

// What the tests share, for a world of either kind.
class GuardStage {
  public:
    // Looked up anew on every call, so no pointer is carried over from one test's world to the
    // next.
    static BaoHuGameComponet& launcher() { return *Object("Launcher")->GetComponent<BaoHuGameComponet>(); }
    // The pool is built when the launcher starts, so step at least one frame first. The index is
    // not checked here.
    static Brid_Bullet& Entry(int i) { return *launcher().Pool()[static_cast<std::size_t>(i)]; }
    static bool Shown(int i) { return Entry(i).GetGameObject()->ActiveSelf(); }
    // Counts the entries that have been fired and not hidden since. A shot that has flown off the
    // screen still counts.
    static int ShownCount() {
        int shown = 0;
        for (int i = 0; i < BaoHuGameComponet::kPoolSize; ++i) shown += Shown(i) ? 1 : 0;
        return shown;
    }
    static engine::Vector3 At(int i) { return Entry(i).GetTransform()->Position(); }
    static bool IsLose() {
        return Object("Script")->GetComponent<flow::Flowchart>()->GetBooleanVariable("IsLose");
    }
    static float Alpha(const char* name) {
        return Object(name)->GetComponent<engine::SpriteRenderer>()->color.a;
    }
    // The cast is unchecked, so this is valid only on a stage whose shot template is a Gq_Bullet.
    static Gq_Bullet& Shot() { return static_cast<Gq_Bullet&>(Entry(0)); }
    // Calls the handler directly, with no frame passing, so a test can place the click exactly
    // between two frames. Tap() goes through the input instead and costs two frames of flight.
    static void Click(Brid_Bullet& shot) {
        engine::PointerEventData data;
        shot.OnPointerClick(data);
    }
};

class GuardGame : public ::testing::Test, public GuardStage {
  protected:
    // Pointer input and event state are static, so they are reset both before and after each test:
    // a press left over from one would reach the next.
    GuardGame() {
        engine::Platform::SetScreenSize(1080, 1920);
        engine::Input::Reset();
        engine::EventSystem::Reset();
    }
    ~GuardGame() override {
        engine::Input::Reset();
        engine::EventSystem::Reset();
    }
    // The fixed seed makes random launch points repeatable. The marks live in a static list, so
    // those of an earlier test are cleared here.
    void Build(const StageSpec& spec = {}) {
        engine::Random::Seed(3);
        world.AddObjects(Stage(spec));
        MarkCommand::Marks().clear();
    }
    void Frames(int count) { world.World().Step(count, kDt); }
    // A real tap through the event system on the shot's place on the screen.
    void Tap(int i) {
        // The point is taken once, before the press. A shot moves about 0.05 units a frame at its
        // first speed, so it is still under the pointer at the release one frame later.
        engine::Vector2 point{0.0f};
        ASSERT_TRUE(engine::Input::ScreenPointOf(*Entry(i).GetGameObject(), point));
        engine::Input::InjectPointerDown(point);
        Frames(1);
        engine::Input::InjectPointerUp(point);
        Frames(1);
    }
    // Moves the protected object out of the shots' path, so a test can watch firing and flight
    // without the game being lost.
    static void GuardedAside() { Place("Guarded", {50, 0, 0}); }

    game_test::GameTestWorld world;
};

TEST_F(GuardGame, StartBuildsAHiddenPoolOfFifteenUnderTheLauncherAtTheLaunchPoint) {
    Build({.launcherFields = R"("IsCanShoot": false)"});
    Frames(1);
    ASSERT_EQ(launcher().Pool().size(), 15u);
    EXPECT_EQ(ShownCount(), 0);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(Entry(i).GetTransform()->Parent(), launcher().GetTransform());
        EXPECT_EQ(At(i), engine::Vector3(0, 3, 0));
        EXPECT_EQ(Entry(i).BaoHuGameComponet.Get(), &launcher());
    }
    // 200 frames are 3.1 s, far more than the 0.4 s cool-down. The cool-down has thus run out long
    // before StartGame, which is why a single frame is enough for the first shot.
    Frames(200);
    EXPECT_EQ(ShownCount(), 0) << "nothing is fired before StartGame";
    engine::SendMessage(Object("Launcher"), "StartGame");
    Frames(1);
    EXPECT_EQ(ShownCount(), 1);
}

TEST_F(GuardGame, AShotLeavesEveryPointFourSecondsInPoolOrder) {
    Build();
    GuardedAside();
    Frames(1);
    EXPECT_EQ(ShownCount(), 1) << "the first shot leaves in the first frame";
    // The index names the entry to be fired next, not the one just fired.
    EXPECT_EQ(launcher().currZiDanIndex, 1);
    EXPECT_EQ(Entry(0).CurrBulletType, game::BulletType::ZiDan);
    EXPECT_EQ(Entry(0).GetComponent<engine::SpriteRenderer>()->sprite, launcher().ZidanSprite);
    Frames(25);
    EXPECT_EQ(ShownCount(), 1) << "25 frames are 0.39 s";
    Frames(1);
    EXPECT_EQ(ShownCount(), 2) << "26 frames are 0.406 s";
    // Thirteen more cool-downs bring the count from 2 to 15. By then 365 frames, or 5.7 s, have
    // passed, and entry 0 has fallen about 20 units: 6 in the first two seconds, 7.2 in the next
    // two and the rest at 4.32 per second.
    Frames(26 * 13);
    EXPECT_EQ(ShownCount(), 15);
    EXPECT_EQ(launcher().currZiDanIndex, 0) << "wrapped from 15 to 0";
    // The sixteenth shot takes entry 0 back to the launch point, wherever it has flown.
    EXPECT_LT(At(0).y, -10.0f);
    Frames(26);
    EXPECT_NEAR(At(0).y, 3.0f, 0.1f);
    EXPECT_EQ(launcher().GetTransform()->ChildCount(), 15) << "reused, never made anew";
}

// The increase compounds: 3 x 1.2 = 3.6 and 3.6 x 1.2 = 4.32, where adding 0.6 again would give
// 4.2. Entries still waiting in the pool are raised too, so a shot fired late leaves at the
// current speed.
TEST_F(GuardGame, EveryShotFiredOrNotSpeedsUpByAFifthEveryTwoSeconds) {
    Build();
    GuardedAside();
    Frames(127);
    for (int i = 0; i < 15; ++i) EXPECT_FLOAT_EQ(Entry(i).Speed, 3.0f) << "entry " << i;
    Frames(1);
    // Shots leave in frames 1, 27, 53, 79 and 105. The sixth would follow in frame 131, after this
    // check at frame 128.
    EXPECT_EQ(ShownCount(), 5) << "five shots out at 2 s";
    for (int i = 0; i < 15; ++i) EXPECT_FLOAT_EQ(Entry(i).Speed, 3.6f) << "entry " << i;
    Frames(127);
    EXPECT_FLOAT_EQ(Entry(14).Speed, 3.6f);
    Frames(1);
    for (int i = 0; i < 15; ++i) EXPECT_FLOAT_EQ(Entry(i).Speed, 4.32f) << "entry " << i;
    // A shot flies down its own axis at its own speed.
    const float y = At(0).y;
    Frames(1);
    EXPECT_NEAR(At(0).y, y - 4.32f * kDt, 1e-4f);
    EXPECT_FLOAT_EQ(At(0).x, 0.0f);
}

TEST_F(GuardGame, TheTimersRunWhileFiringIsOffButSpeedUpsWaitForIt) {
    Build({.launcherFields = R"("IsCanShoot": false)"});
    // 300 frames are 4.7 s, which is more than two speed-up periods, yet the first firing frame
    // applies a single one: 3.6, not 4.32.
    Frames(300);
    EXPECT_FLOAT_EQ(Entry(0).Speed, 3.0f);
    engine::SendMessage(Object("Launcher"), "StartGame");
    Frames(1);
    EXPECT_FLOAT_EQ(Entry(0).Speed, 3.6f) << "the overdue speed-up comes with the first firing frame";
    EXPECT_EQ(ShownCount(), 1);
}

TEST_F(GuardGame, RandomLaunchesKeepTheLaunchHeightAndStayInsideTheBounds) {
    // The launch point lies outside the bounds at x = 10 and has z = 5, so the checks show that x
    // is replaced by a random value, z becomes 0 and only the height is taken from it.
    Build({.launcherFields =
               R"("IsCanShoot": true, "IsRandomPoint": true, "shootPointXMin": -2, "shootPointXMax": 4)",
           .spawn = "[10, 3, 5]"});
    GuardedAside();
    bool differ = false;
    for (int i = 0; i < 15; ++i) {
        Frames(i == 0 ? 1 : 26);
        const engine::Vector3 at = At(i);
        EXPECT_GE(at.x, -2.0f);
        EXPECT_LE(at.x, 4.0f);
        EXPECT_NEAR(at.y, 3.0f, 0.05f) << "it flew one frame at most";
        EXPECT_EQ(at.z, 0.0f);
        differ = differ || at.x != At(0).x;
    }
    EXPECT_TRUE(differ);
}

TEST_F(GuardGame, ATappedShotBurstsFlyingOnAndIsHiddenAfterPointOneFiveSeconds) {
    Build();
    GuardedAside();
    Frames(1);
    // The tap itself takes two frames. The burst lasts 0.15 s: 8 further frames are 0.125 s and
    // leave it showing, 10 are 0.156 s and end it.
    Tap(0);
    engine::GameObject* burst = Entry(0).EffectGo();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->Name(), "Burst");
    EXPECT_TRUE(burst->ActiveSelf());
    const float y = At(0).y;
    Frames(8);
    EXPECT_TRUE(Shown(0)) << "0.125 s of the burst";
    EXPECT_LT(At(0).y, y) << "it flies on while bursting";
    Frames(2);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(burst->ActiveSelf());
    EXPECT_TRUE(Entry(0).IsCanMove) << "only hidden, so it flies again when fired again";
    EXPECT_TRUE(MarkCommand::Marks().empty());
}

TEST_F(GuardGame, ReachingTheProtectedObjectLosesFreezesAndHidesEveryShotAndStopsFiring) {
    Build();
    // Shot 0 falls from y = 3 onto the box whose top is at -2.5: 5.25 units at 3 per second.
    Frames(111);
    // 5.25 units at 3 per second take 1.75 s, or 112 frames, so frame 111 lies just before the
    // touch and frame 116 just after it.
    EXPECT_TRUE(MarkCommand::Marks().empty());
    EXPECT_EQ(ShownCount(), 5);
    Frames(5);
    EXPECT_EQ(MarkCommand::Marks(), Names{"lose"});
    EXPECT_TRUE(IsLose());
    EXPECT_FALSE(launcher().IsCanShoot);
    // Entries that were not in flight are frozen as well, so none of the fifteen can move if it is
    // shown again.
    for (int i = 0; i < 15; ++i) {
        EXPECT_FALSE(Shown(i)) << "entry " << i;
        EXPECT_FALSE(Entry(i).IsCanMove) << "entry " << i;
    }
    EXPECT_FALSE(Entry(0).EffectGo()->ActiveInHierarchy()) << "the burst ends with its hidden shot";
    Frames(200);
    EXPECT_EQ(ShownCount(), 0);
    EXPECT_EQ(MarkCommand::Marks(), Names{"lose"});
}

TEST_F(GuardGame, ATappedShotStillLosesWhenItArrivesDuringItsBurst) {
    Build();
    Frames(105);  // shot 0 at about y = -2.1, 0.05 s above the protected object
    ASSERT_TRUE(MarkCommand::Marks().empty());
    Click(Entry(0));
    // Ten frames cover both the rest of the fall and the 0.15 s burst. A plain shot keeps touching
    // things while it bursts, unlike the gliding variant, so the click does not prevent the loss.
    Frames(10);
    EXPECT_EQ(MarkCommand::Marks(), Names{"lose"});
    EXPECT_TRUE(IsLose());
}

TEST_F(GuardGame, AShotTappedOnTheFrameItArrivesStillLoses) {
    // The long cool-down keeps a single shot in play, so entry 0 is the one that is moved and
    // clicked.
    Build({.launcherFields = R"("IsCanShoot": true, "CD": 100)"});
    Frames(2);
    // At y = -2.4 the shot reaches down to -2.65, which is 0.15 inside the protected box. The
    // click comes before the next frame can report that touch.
    Place("Shot(Clone)", {0, -2.4f, 0});
    Click(Entry(0));
    Frames(2);
    EXPECT_EQ(MarkCommand::Marks(), Names{"lose"});
}

TEST_F(GuardGame, ABombPassesTheProtectedObject) {
    Build({.launcherFields = R"("IsCanShoot": true, "currBulletType": 1)"});
    // In 160 frames the shot falls 6 units in the first two seconds and 1.8 in the half second
    // after the speed-up, to about y = -4.8. That is clear of the box, whose lower edge is at
    // -3.5.
    Frames(160);
    EXPECT_EQ(Entry(0).CurrBulletType, game::BulletType::ZhaDan);
    EXPECT_EQ(Entry(0).GetComponent<engine::SpriteRenderer>()->sprite, launcher().ZhaDanSprite);
    EXPECT_LT(At(0).y, -4.0f);
    EXPECT_TRUE(MarkCommand::Marks().empty());
    EXPECT_FALSE(IsLose());
}

TEST_F(GuardGame, AnUntaggedObjectInTheWayStopsNothing) {
    Build();
    Place("Guarded", {50, 0, 0});
    // The untagged box takes the place the protected object had, so the missing tag makes the
    // difference.
    Place("Rock", {0, -3, 0});
    Frames(160);
    EXPECT_LT(At(0).y, -4.0f);
    EXPECT_TRUE(MarkCommand::Marks().empty());
    EXPECT_FALSE(IsLose());
}

TEST_F(GuardGame, AStoppedEntryStaysFrozenWhenFiredAgain) {
    Build();
    GuardedAside();
    Frames(1);
    engine::SendMessage(Object("Launcher"), "StopBulletMove");
    EXPECT_EQ(ShownCount(), 0);
    // StartGame turns firing back on but does not restore IsCanMove. Firing goes on from the
    // current index, so entries 1 and 2 are shown next while entry 0 waits for its turn.
    engine::SendMessage(Object("Launcher"), "StartGame");
    Frames(26 * 2);
    EXPECT_FALSE(Shown(0)) << "hidden and not fired again yet";
    ASSERT_TRUE(Shown(1));
    ASSERT_TRUE(Shown(2));
    EXPECT_EQ(At(1), engine::Vector3(0, 3, 0)) << "frozen at the launch point";
    Frames(30);
    EXPECT_EQ(At(1), engine::Vector3(0, 3, 0));
    EXPECT_FALSE(Entry(1).IsCanMove);
}

TEST_F(GuardGame, GameOverStopsFiringAndHidesEveryShot) {
    Build();
    GuardedAside();
    // Shots leave in frames 1, 27 and 53, which makes three. The 100 frames after GameOver would
    // be time for at least three more.
    Frames(60);
    EXPECT_EQ(ShownCount(), 3);
    engine::SendMessage(Object("Launcher"), "GameOver");
    EXPECT_EQ(ShownCount(), 0);
    Frames(100);
    EXPECT_EQ(ShownCount(), 0);
}

TEST_F(GuardGame, ALauncherWithoutAShotTemplateSaysSoAndFiresNothing) {
    world.AddObjects(
        R"({"objects": [{"name": "Launcher", "components": [{"type": "BaoHuGameComponet", "IsCanShoot": true}]}]})");
    Frames(60);
    EXPECT_TRUE(launcher().Pool().empty());
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "carries no Brid_Bullet"));
}

// The glide of the variant: from (6, 0) to TriPos (0, 0) in 3 s; the protected object (a unit
// square there) is touched after 2.625 s, the "sw15_xp" zone (x 0.5 to 2.5) entered after 1.625 s.
StageSpec GlideStage(const char* launcherFields = R"("IsCanShoot": true, "CD": 100)") {
    // The cool-down of 100 s keeps entry 0 alone in the air unless a test passes other launcher
    // fields.
    return {.shot = R"({"type": "Gq_Bullet", "TriPos": [0, 0]})",
            .launcherFields = launcherFields,
            .spawn = "[6, 0, 0]"};
}

class GlidingShots : public GuardGame {
  protected:
    // Rearranges the falling stage into a path along y = 0 before the first frame is stepped. From
    // the right, a shot meets the "sw15_xp" zone first and the protected square after it.
    void SetUp() override {
        Build(GlideStage());
        Place("Guarded", {0, 0, 0});
        Object("Guarded")->GetComponent<engine::BoxCollider2D>()->size = {1, 1};
        Place("Near", {1.5f, 0, 0});
    }
};

TEST_F(GlidingShots, GlideOnceToTheirPointInThreeSecondsWhateverTheirSpeed) {
    GuardedAside();
    Frames(2);
    EXPECT_FALSE(Shot().IsCanMove) << "cleared as the glide starts";
    // The glide covers 6 units in 3 s, so 2 units a second whatever Speed says. Half of the time
    // puts the shot at x = 3, and the further 100 frames take it past the end of the glide.
    Frames(95);  // 1.5 s of glide
    EXPECT_NEAR(At(0).x, 3.0f, 0.1f);
    EXPECT_NEAR(At(0).y, 0.0f, 1e-4f);
    Frames(100);
    EXPECT_NEAR(At(0).x, 0.0f, 1e-4f);
    EXPECT_TRUE(Shown(0));
    // Fired again, it stays where it is put: the glide happens once per shot object.
    Shot().GetGameObject()->SetActive(false);
    // A zero cool-down and index 0 make the launcher pick this same entry again in the next frame.
    // It then rests at the launch point, since its glide is used up and IsCanMove stays false.
    launcher().shootCD = 0.0f;
    launcher().currZiDanIndex = 0;
    Frames(60);
    EXPECT_EQ(At(0), engine::Vector3(6, 0, 0));
}

TEST_F(GlidingShots, CanBeTappedAwayOnTheWay) {
    // After one second the shot is near x = 4, still outside the zone that it enters at x = 2.75.
    Frames(64);
    EXPECT_TRUE(Shot().IsCanClick());
    Tap(0);
    EXPECT_TRUE(Shot().EffectGo()->ActiveSelf());
    EXPECT_FALSE(Shot().GetComponent<engine::BoxCollider2D>()->Enabled())
        << "a bursting shot touches nothing";
    Frames(10);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shot().GetComponent<engine::BoxCollider2D>()->Enabled()) << "back for its next flight";
    EXPECT_TRUE(MarkCommand::Marks().empty());
}

TEST_F(GlidingShots, IgnoreTapsOnceInsideTheXpZone) {
    Frames(110);  // 1.72 s: inside the zone, not yet at the protected object
    EXPECT_FALSE(Shot().IsCanClick());
    Tap(0);
    EXPECT_FALSE(Shot().EffectGo()->ActiveSelf());
    // This ends at frame 132, about 2.06 s, before the touch at 2.625 s. The shot is thus still
    // shown because the tap did nothing, and no ending has begun to interfere.
    Frames(20);
    EXPECT_TRUE(Shown(0)) << "taps are ignored";
    EXPECT_TRUE(Shot().GetComponent<engine::BoxCollider2D>()->Enabled());
}

TEST_F(GlidingShots, AShotTappedOnTheFrameItArrivesIsSavedByItsBurst) {
    Frames(2);
    // At x = 0.6 the shot's left edge is at 0.35, inside the protected square that ends at 0.5.
    // The click switches the shot's collider off before the next frame, so the touch does not
    // count, where a falling shot would still lose.
    Place("Shot(Clone)", {0.6f, 0, 0});
    Click(Shot());
    Frames(20);
    EXPECT_TRUE(MarkCommand::Marks().empty());
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(launcher().IsCanShoot);
}

// The two scripted endings need the game: the masks and the data flowchart's "LMoveBtn".
class GlidingShotEndings : public ::testing::Test, public GuardStage {
  protected:
    // The endings run the data flowchart's "LMoveBtn" block, so a marked one is added before any
    // shot flies. The usual cool-down is kept here, because the tests need other shots in the air
    // to see them vanish.
    void SetUp() override {
        fixture.LoadAndStart();
        fixture.Data().AddBlock("LMoveBtn")->AddCommand<MarkCommand>()->mark = "LMoveBtn";
        fixture.world.AddObjects(Stage(GlideStage(R"("IsCanShoot": true)")));
        Place("Guarded", {0, 0, 0});
        Object("Guarded")->GetComponent<engine::BoxCollider2D>()->size = {1, 1};
        Place("Near", {1.5f, 0, 0});
        MarkCommand::Marks().clear();
    }
    void Frames(int count) { fixture.world.World().Step(count, kDt); }
    // Steps until shot 0 has touched something that stops the launcher.
    int FramesUntilTheOthersVanish() {
        int frames = 0;
        // A touch that starts an ending clears IsCanShoot, which serves as the signal here. The
        // limit of 400 frames, or 6.25 s, ends the loop when nothing is touched, and the timing
        // check in the test then fails.
        while (launcher().IsCanShoot && frames < 400) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    game_test::FacadeFixture fixture;
};

TEST_F(GlidingShotEndings, TouchingTheEnemyHidesTheOthersBlinksTheXpObjectAndLosesAfter303Seconds) {
    Frames(160);
    ASSERT_GT(ShownCount(), 3);
    const int touch = FramesUntilTheOthersVanish();
    // 160 frames are 2.5 s, so the touch at 2.625 s should come about 8 frames later. The frame
    // counts below start from this touch.
    EXPECT_NEAR(touch * kDt, 2.625f - 160 * kDt, 0.05f);
    EXPECT_EQ(ShownCount(), 1) << "only the touching shot is left";
    EXPECT_FALSE(launcher().IsCanShoot);
    EXPECT_TRUE(fixture.Active("ZZ")) << "input masked";
    EXPECT_TRUE(fixture.Active("UiZZ"));
    EXPECT_EQ(MarkCommand::Marks(), Names{"LMoveBtn"});
    EXPECT_FALSE(IsLose()) << "this ending leaves the variable alone";

    Frames(31);  // 0.5 s after the touch
    EXPECT_FLOAT_EQ(Alpha("Near"), 1.0f) << "no blink before 0.5 s";
    Frames(33);  // 1.0 s: half way down
    EXPECT_NEAR(Alpha("Near"), 0.5f, 0.08f);
    Frames(32);  // 1.5 s: back up
    EXPECT_NEAR(Alpha("Near"), 1.0f, 0.08f);
    Frames(32);  // 2.0 s: down again
    EXPECT_NEAR(Alpha("Near"), 0.5f, 0.08f);
    EXPECT_FALSE(Shot().EffectGo()->ActiveSelf());
    Frames(38);  // 2.6 s: the burst shows at the end of the blinking
    EXPECT_TRUE(Shot().EffectGo()->ActiveSelf());
    EXPECT_TRUE(Shown(0));

    // Brings the total since the touch to 193 frames, or 3.016 s. The next frame makes 3.031 s, so
    // the two checks enclose the end at 3.03 s.
    Frames(193 - 31 - 33 - 32 - 32 - 38);  // 3.016 s
    EXPECT_EQ(MarkCommand::Marks(), Names{"LMoveBtn"});
    EXPECT_TRUE(Shown(0));
    Frames(1);  // 3.031 s
    EXPECT_EQ(MarkCommand::Marks(), (Names{"LMoveBtn", "lose"}));
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shot().EffectGo()->ActiveSelf());
}

TEST_F(GlidingShotEndings, TouchingTheJk2ZoneGlidesToTheFsPointBlinksItFromTwoSecondsAndEndsAfter453Seconds) {
    // The zone across the path at x = 4, met after 0.75 s of the glide; the protected object
    // out of the way back.
    Place("Trap", {4, 0, 0});
    Place("Guarded", {50, 0, 0});
    const int touch = FramesUntilTheOthersVanish();
    // The zone's right edge is at 4.25 and the shot touches it with its centre at 4.5, after 1.5
    // units at 2 per second.
    EXPECT_NEAR(touch * kDt, 0.75f, 0.05f);
    EXPECT_EQ(ShownCount(), 1);
    // The way to the far point starts wherever the touch stopped the glide, so the half-way
    // position is worked out from here and not from the launch point.
    const engine::Vector3 from = At(0);
    EXPECT_EQ(MarkCommand::Marks(), Names{"LMoveBtn"});
    EXPECT_TRUE(fixture.Active("ZZ"));

    Frames(64);  // 1 s: half way
    const engine::Vector3 half = (from + Gq_Bullet::kFsPoint) * 0.5f;
    EXPECT_NEAR(At(0).x, half.x, 0.1f);
    EXPECT_NEAR(At(0).y, half.y, 0.1f);
    Frames(63);  // 1.98 s: no blink yet
    EXPECT_FLOAT_EQ(Alpha("Far"), 1.0f);
    Frames(3);  // 2.03 s: arrived
    EXPECT_NEAR(At(0).x, -2.94f, 1e-3f);
    EXPECT_NEAR(At(0).y, 0.184f, 1e-3f);
    Frames(30);  // 2.5 s
    EXPECT_NEAR(Alpha("Far"), 0.5f, 0.08f);
    EXPECT_FLOAT_EQ(Alpha("Near"), 1.0f) << "the xp object is left alone";
    Frames(128);  // 4.5 s
    EXPECT_EQ(MarkCommand::Marks(), Names{"LMoveBtn"});
    EXPECT_TRUE(Shot().EffectGo()->ActiveSelf());
    // 290 frames since the touch are 4.531 s, just past the 4.53 s at which this ending finishes.
    // It runs "Sw15_fsHide" where the other ending runs "lose".
    Frames(2);  // 4.531 s
    EXPECT_EQ(MarkCommand::Marks(), (Names{"LMoveBtn", "Sw15_fsHide"}));
    EXPECT_FALSE(Shown(0));
    EXPECT_EQ(ShownCount(), 0);
}

// Sounds are played at the data flowchart's "Volume" as it is at that moment.
TEST(GuardSounds, FiringAndBurstingSoundAtTheVolumeOfTheMoment) {
    game_test::FacadeFixture fixture;
    fixture.LoadAndStart();
    fixture.world.AddObjects(Stage({.shot = R"({"type": "Brid_Bullet", "EffectAC": "Audios/delete"})",
                                    .launcherFields = R"("IsCanShoot": true, "BulletAC": "Audios/chouti")"}));
    Place("Guarded", {50, 0, 0});
    // Drops whatever the game played while starting, so the list compared at the end holds just
    // the three sounds of this test.
    fixture.audio->ClearPlayed();
    fixture.Data().SetFloatVariable("Volume", 0.25f);
    fixture.world.World().Step(1, kDt);
    // The burst sound is played inside this call, while the volume is still 0.25. The second shot,
    // 26 frames later, must use 0.75, which would fail if a shot or the launcher kept the volume
    // it had first read.
    GuardStage::Click(GuardStage::Entry(0));
    fixture.Data().SetFloatVariable("Volume", 0.75f);
    fixture.world.World().Step(26, kDt);
    const std::vector<engine::PlayedSound> expected = {{.clip = "chouti", .volume = 0.25f, .oneShot = true},
                                                       {.clip = "delete", .volume = 0.25f, .oneShot = true},
                                                       {.clip = "chouti", .volume = 0.75f, .oneShot = true}};
    EXPECT_EQ(fixture.audio->Played(), expected);
}

}  // namespace
