/*
 * Plays a small shooter from end to end: a controller fires pooled shots from a craft, the shots
 * meet falling enemies, and a flowchart receives the win or the loss. Most tests call Build, which
 * adds a JSON stage and steps one frame, leaving the pool built and the controller ready to fire.
 * They then send the controller messages between frames, step in units of 1/16 s and read the
 * scene, the sounds or the marks. Screen size, input and events are static state that outlives a
 * test, so the fixture sets them up again around each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Messages.h"
#include "engine/reflect/Register.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/Flowchart.h"
#include "game/FacadeFixture.h"
#include "game/TestComponents.h"
#include "minigames/Bullet.h"
#include "minigames/DaFeiJiComponent.h"
#include "minigames/Enemy.h"

namespace shooter_test {

// Calls a steering operation in every frame from the very first, as a held control would.
class Steerer : public engine::Component {
    TB_COMPONENT(Steerer)
  public:
    engine::Ref<game::DaFeiJiComponent> shooter;
    // The stage that uses this component leaves the field out and so steers right.
    bool right = true;
    // Runs inside the world's step, so a call can land in the very first frame, before a test gets
    // control back. A message sent between frames cannot do that.
    void Update() override {
        if (!shooter) return;
        right ? shooter->CtrlRightMove() : shooter->CtrlLeftMove();
    }
};

// Registration lets a JSON stage create the component by type name and fill these two fields.
TB_REGISTER(Steerer, engine::Component) {
    r.Field("shooter", &Steerer::shooter);
    r.Field("right", &Steerer::right);
}

}  // namespace shooter_test

namespace {

using game::Bullet;
using game::BulletType;
using game::DaFeiJiComponent;
using game_test::MarkCommand;
using Names = std::vector<std::string>;

// Exact binary frames: the 0.2 s cool-down and effect times end in the fourth frame after.
constexpr float kDt = 1.0f / 16.0f;

// The craft at (0, -4) with its muzzle half a unit above, a shot template flying up with a
// hidden flash as first child, an explosion template, the controller, a hold-down control
// under the craft, and a flowchart whose "win" and "lose" are marked. `extra` adds objects.
std::string Stage(const std::string& extra, const std::string& controllerFields = "") {
    // Both arguments are pasted in raw: each must be empty or begin with its own comma. The shot
    // names no speed, so the distances in the tests rest on the component's own value of 3.5 units
    // a second.
    return R"({"objects": [
      {"name": "Script", "id": "script", "components": [{"type": "Flowchart", "blocks": [
        {"name": "win", "commands": [{"type": "MarkCommand", "mark": "win"}]},
        {"name": "lose", "commands": [{"type": "MarkCommand", "mark": "lose"}]}]}]},
      {"name": "Craft", "id": "craft", "tag": "Player", "transform": {"position": [0, -4, 0]},
       "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}],
       "children": [{"name": "Muzzle", "transform": {"position": [0, 0.5, 0]}}]},
      {"name": "Shot", "id": "shot", "active": false, "components": [
        {"type": "SpriteRenderer"},
        {"type": "CircleCollider2D", "isTrigger": true, "radius": 0.1},
        {"type": "Bullet", "ShootDiretion": [0, 1], "EffectAC": "Audios/win"}],
       "children": [{"name": "Flash", "active": false}]},
      {"name": "Boom", "id": "boom", "active": false},
      {"name": "Shooter", "id": "shooter", "components": [{"type": "DaFeiJiComponent",
        "Flowchart": {"ref": "script", "component": "Flowchart"}, "ZiDan_Go": {"ref": "shot"},
        "Player": {"ref": "craft", "component": "Transform"}, "Speed": 4, "BulletAC": "Audios/Get",
        "ZidanSprite": {"atlas": "Sprites/Items", "name": "small"},
        "ZhaDanSprite": {"atlas": "Sprites/Items", "name": "wide"})" +
           controllerFields + R"(}]},
      {"name": "RightPad", "transform": {"position": [3, -7, 0]},
       "components": [{"type": "BoxCollider2D", "size": [2, 2]},
                      {"type": "ContinueClickDownEventTrigger",
                       "onContinuePress": [{"target": {"ref": "shooter"}, "method": "CtrlRightMove"}]}]})" +
           extra + "]}";
}

// An enemy of the shooter at (x, y), falling at `speed`.
std::string EnemyAt(const char* name, float x, float y, float speed) {
    // The leading comma makes the text fit the `extra` argument of Stage and lets several enemies
    // be joined with +. The box is 0.5 high, so an enemy reaches 0.25 above and below its y. All
    // of them share one explosion template and one controller.
    return std::string(R"(, {"name": ")") + name + R"(", "tag": "Enemy", "transform": {"position": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(, 0]},
       "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 0.5]},
                      {"type": "Enemy", "speed": )" +
           std::to_string(speed) + R"(, "EffectAC": "Audios/lose", "ZhaDan_Effect": {"ref": "boom"},
                       "DaFeiJiComponent": {"ref": "shooter", "component": "DaFeiJiComponent"}}]})";
}

class Shooter : public ::testing::Test {
  protected:
    // The member `game` is already constructed when this body runs, so the size set here reaches
    // only what reads it later, such as the objects that Build adds.
    Shooter() {
        engine::Platform::SetScreenSize(1080, 1920);
        engine::Input::Reset();
        engine::EventSystem::Reset();
    }
    // This body runs before `game` is destroyed, so input and events are cleared while the world
    // still exists.
    ~Shooter() override {
        engine::Input::Reset();
        engine::EventSystem::Reset();
    }
    // The stepped frame runs Start, which makes the pool, and takes the cool-down from 0 to -1/16,
    // so the first press of a test fires at once. A test that has to watch the first frame itself
    // must not use Build.
    void Build(const std::string& extra = "", const std::string& controllerFields = "") {
        game.LoadAndStart();
        game.world.AddObjects(Stage(extra, controllerFields));
        MarkCommand::Marks().clear();
        Frames(1);
    }
    // The lookup goes by name and is not tied to the member `game`, so these helpers also serve a
    // test that fills a second fixture. The result is dereferenced unchecked: the stage must have
    // been added first.
    static DaFeiJiComponent& shooter() {
        return *engine::GameObject::Find("Shooter")->GetComponent<DaFeiJiComponent>();
    }
    static engine::GameObject& Entry(int i) { return *shooter().Pool()[static_cast<std::size_t>(i)]; }
    static Bullet& Shot(int i) { return *Entry(i).GetComponent<Bullet>(); }
    static engine::GameObject& Object(const char* name) { return *engine::GameObject::Find(name); }
    static engine::Vector3 At(const char* name) { return Object(name).GetTransform()->Position(); }
    // The craft starts at (0, -4) and the muzzle at (0, -3.5), so the craft's displacement since
    // then is added to the muzzle's start. With the craft at x = 0.25 this gives (0.25, -3.5).
    static engine::Vector3 Muzzle() {
        return engine::Vector3(0, -3.5f, 0) + (At("Craft") - engine::Vector3(0, -4, 0));
    }
    // The controller acts during the call, so a test can check the result without stepping a
    // frame.
    static void Press(const char* method) { engine::SendMessage(&Object("Shooter"), method); }
    int ShownShots() const {
        int shown = 0;
        for (int i = 0; i < DaFeiJiComponent::kPoolSize; ++i) shown += Entry(i).ActiveSelf() ? 1 : 0;
        return shown;
    }
    void Frames(int count) { game.world.World().Step(count, kDt); }
    // Steps single frames until `done` holds, at most `limit` of them; the frames stepped.
    template <class F>
    int FramesUntil(F done, int limit = 200) {
        // The condition is tested before the first step, so the result is 0 if it already holds.
        // Reaching the limit records a failure but does not end the test, and a condition that
        // first holds after exactly `limit` frames is reported as a failure too.
        int stepped = 0;
        while (!done() && stepped < limit) {
            Frames(1);
            ++stepped;
        }
        EXPECT_LT(stepped, limit) << "never happened";
        return stepped;
    }

    game_test::FacadeFixture game;
};

TEST_F(Shooter, StartBuildsAHiddenPoolOfTenAtTheMuzzle) {
    Build();
    // The stage gives the controller no shootPoint, so it has to find the craft's child by itself.
    EXPECT_EQ(shooter().shootPoint.Get(), Object("Muzzle").GetTransform());
    EXPECT_EQ(Object("Shooter").GetTransform()->ChildCount(), DaFeiJiComponent::kPoolSize);
    for (int i = 0; i < DaFeiJiComponent::kPoolSize; ++i) {
        EXPECT_FALSE(Entry(i).ActiveSelf()) << i;
        EXPECT_EQ(Entry(i).GetTransform()->Parent(), Object("Shooter").GetTransform());
        EXPECT_EQ(Entry(i).GetTransform()->Position(), engine::Vector3(0, -3.5f, 0));
        EXPECT_EQ(Shot(i).DaFeiJiComponent.Get(), &shooter());
    }
    EXPECT_EQ(shooter().ShootCD(), -kDt) << "the cool-down falls from 0 every frame, unclamped";
}

TEST_F(Shooter, APressDuringTheCoolDownIsLostAndTheNextOneFires) {
    Build();
    Press("OnZiDan_BtClick");
    EXPECT_EQ(ShownShots(), 1);
    EXPECT_EQ(shooter().CurrZiDanIndex(), 1);
    Frames(3);  // 0.1875 s later
    Press("OnZhaDan_BtClick");
    EXPECT_EQ(ShownShots(), 1) << "dropped";
    EXPECT_EQ(shooter().CurrZiDanIndex(), 1);
    EXPECT_EQ(shooter().CurrBulletType(), BulletType::ZhaDan) << "the kind is set even so";
    Frames(1);  // 0.25 s
    Press("OnZhaDan_BtClick");
    EXPECT_EQ(ShownShots(), 2);
    EXPECT_EQ(shooter().CurrZiDanIndex(), 2);
    EXPECT_EQ(Shot(1).CurrBulletType, BulletType::ZhaDan);
    EXPECT_EQ(Entry(1).GetComponent<engine::SpriteRenderer>()->sprite->Name(), "wide");
    // The controller's kind has changed since, but a shot keeps the kind and the sprite it was
    // fired with.
    EXPECT_EQ(Shot(0).CurrBulletType, BulletType::ZiDan);
    EXPECT_EQ(Entry(0).GetComponent<engine::SpriteRenderer>()->sprite->Name(), "small");
    EXPECT_EQ(game.Sounds(), (Names{"Get", "Get"})) << "one firing sound per shot, none for the lost press";
}

TEST_F(Shooter, SoundsPlayAtTheDataFlowchartsVolumeReadForEachShot) {
    Build();
    Press("OnZiDan_BtClick");
    // Changing the volume between two shots tells a fresh read from a value cached at start, which
    // would give 0.8 twice.
    game.Data().SetFloatVariable("Volume", 0.25f);
    Frames(4);
    Press("OnZiDan_BtClick");
    ASSERT_EQ(game.audio->Played().size(), 2u);
    EXPECT_FLOAT_EQ(game.audio->Played()[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(game.audio->Played()[1].volume, 0.25f);
    EXPECT_TRUE(game.audio->Played()[1].oneShot);
}

TEST_F(Shooter, ShotsFlyUpAtTheirSpeedAndTheEleventhReusesTheFirstWhereverItIs) {
    Build();
    // Four frames are 0.25 s, just over the 0.2 s cool-down, so none of the ten presses is lost.
    for (int shot = 0; shot < 10; ++shot) {
        Press("OnZiDan_BtClick");
        Frames(4);
    }
    EXPECT_EQ(ShownShots(), 10);
    EXPECT_EQ(shooter().CurrZiDanIndex(), 0) << "wrapped from 10 to 0";
    // The first shot has flown 40 frames of 3.5 units a second.
    EXPECT_NEAR(Entry(0).GetTransform()->Position().y, -3.5f + 40 * kDt * 3.5f, 1e-4f);
    Press("OnZiDan_BtClick");
    EXPECT_EQ(Entry(0).GetTransform()->Position(), Muzzle()) << "taken back in flight";
    EXPECT_EQ(shooter().CurrZiDanIndex(), 1);
    EXPECT_EQ(Object("Shooter").GetTransform()->ChildCount(), DaFeiJiComponent::kPoolSize)
        << "reused, never made anew";
}

TEST_F(Shooter, AnOrdinaryBulletVanishesOnAnEnemyThatGoesOnUnharmed) {
    Build(EnemyAt("Drone", 0, 0, 0.5f));
    Press("OnZiDan_BtClick");
    FramesUntil([] { return !Entry(0).ActiveSelf(); });
    EXPECT_EQ(Entry(0).GetTransform()->Position(), Muzzle()) << "back at the muzzle";
    EXPECT_TRUE(Object("Drone").ActiveSelf());
    // The count is 3 with a single enemy on the stage, so it is not taken from the objects
    // present.
    EXPECT_EQ(shooter().EnemyCount, 3);
    const float y = At("Drone").y;
    Frames(8);
    EXPECT_NEAR(At("Drone").y, y - 8 * kDt * 0.5f, 1e-4f) << "still descending";
    EXPECT_FALSE(Entry(0).ActiveSelf()) << "seen again only when its turn comes";
    EXPECT_EQ(game.Sounds(), Names{"Get"}) << "no hit sound for an ordinary bullet";
    EXPECT_TRUE(MarkCommand::Marks().empty());
}

TEST_F(Shooter, ShotsIgnoreWhatIsNotAnEnemy) {
    // An untagged box in the line of fire, and the craft itself around the muzzle.
    Build(R"(, {"name": "Crate", "transform": {"position": [0, 0, 0]},
                "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [2, 2]}]})");
    // A bomb is the kind that destroys enemies, so a crate left standing proves the tag check. The
    // muzzle lies on the top edge of the craft's box (-4 + 0.5), so the bomb overlaps the craft as
    // it starts.
    Press("OnZhaDan_BtClick");
    Frames(40);
    EXPECT_TRUE(Entry(0).ActiveSelf());
    EXPECT_TRUE(Object("Crate").ActiveSelf());
    EXPECT_GT(Entry(0).GetTransform()->Position().y, 1.0f) << "flew through";
}

TEST_F(Shooter, ABombCountsEveryEnemyItTouchesInItsTwoTenthsAndIsHiddenAfter) {
    // Two enemies close enough to meet the same bomb within 0.2 s, a third far above.
    Build(EnemyAt("Near", 0, 0, 0) + EnemyAt("Close", 0, 0.45f, 0) + EnemyAt("Far", 0, 5, 0));
    // The pointers are taken while the enemies are active, so the later checks need no lookup by
    // name of a hidden object.
    engine::GameObject* near = &Object("Near");
    engine::GameObject* close = &Object("Close");
    engine::GameObject* far = &Object("Far");
    // The flash is the first child of the template, and each pooled copy has its own.
    engine::GameObject* flash = Entry(0).GetTransform()->GetChild(0)->GetGameObject();
    Press("OnZhaDan_BtClick");
    FramesUntil([near] { return !near->ActiveSelf(); });
    EXPECT_TRUE(flash->ActiveSelf()) << "the hit effect shows";
    EXPECT_EQ(shooter().EnemyCount, 2);
    EXPECT_TRUE(Entry(0).ActiveSelf()) << "the bomb flies on";
    Frames(3);  // 0.1875 s after the hit
    EXPECT_FALSE(close->ActiveSelf()) << "destroyed by the same bomb";
    EXPECT_EQ(shooter().EnemyCount, 1);
    EXPECT_TRUE(Entry(0).ActiveSelf());
    // The 0.2 s run from the first hit: the second enemy, met a few frames later, does not restart
    // them. Otherwise the bomb would still be visible here.
    Frames(1);  // 0.25 s
    EXPECT_FALSE(Entry(0).ActiveSelf());
    EXPECT_FALSE(flash->ActiveSelf());
    EXPECT_TRUE(far->ActiveSelf());
    EXPECT_EQ(game.Sounds(), (Names{"Get", "win", "win"})) << "a hit sound per enemy";
    EXPECT_TRUE(MarkCommand::Marks().empty());
}

TEST_F(Shooter, TheThirdBombHitStartsWinWhileItsEffectStillShows) {
    Build(EnemyAt("A", 0, -1, 0) + EnemyAt("B", 0, 1, 0) + EnemyAt("C", 0, 3, 0));
    engine::GameObject* enemies[] = {&Object("A"), &Object("B"), &Object("C")};
    for (int i = 0; i < 2; ++i) {
        Press("OnZhaDan_BtClick");
        engine::GameObject* enemy = enemies[i];
        FramesUntil([enemy] { return !enemy->ActiveSelf(); });
        // Lets the effect end and the cool-down run out, so the next press fires. The enemies
        // stand 2 units apart, far enough that a bomb is hidden before it meets the next one; each
        // bomb therefore takes one off the count, 3 to 2 to 1.
        Frames(4);
    }
    EXPECT_EQ(shooter().EnemyCount, 1);
    EXPECT_TRUE(MarkCommand::Marks().empty());
    Press("OnZhaDan_BtClick");
    FramesUntil([&enemies] { return !enemies[2]->ActiveSelf(); });
    // The mark is read in the frame of the hit, before the effect has ended, so the win does not
    // wait for the 0.2 s.
    EXPECT_EQ(MarkCommand::Marks(), Names{"win"});
    EXPECT_EQ(shooter().EnemyCount, 0);
    EXPECT_TRUE(Shot(2).EffectShowing());
    EXPECT_TRUE(Entry(2).GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf());
    // The end of the effect must not ask for the win a second time.
    Frames(4);
    EXPECT_FALSE(Entry(2).ActiveSelf());
    EXPECT_EQ(MarkCommand::Marks(), Names{"win"});
}

TEST_F(Shooter, AnEnemyOnTheCraftExplodesItAndLoseFollowsATwoTenthsLater) {
    // The first enemy's lower edge is at -2.75 and the craft's top at -3.5, so 0.75 units at speed
    // 2 take 0.375 s, six frames. The second starts 1.3 units higher and arrives when the craft is
    // already hidden.
    Build(EnemyAt("Diver", 0, -2.5f, 2) + EnemyAt("Second", 0, -1.2f, 2));
    engine::GameObject* craft = &Object("Craft");
    const int frames = FramesUntil([craft] { return !craft->ActiveSelf(); });
    EXPECT_GT(frames, 5);
    engine::Transform* shooterTransform = Object("Shooter").GetTransform();
    ASSERT_EQ(shooterTransform->ChildCount(), DaFeiJiComponent::kPoolSize + 1);
    // The explosion is added to the controller's children behind the ten pooled shots, so its
    // index equals the pool size. It is hidden later and not destroyed, which keeps this reference
    // valid to the end.
    engine::GameObject& boom = *shooterTransform->GetChild(DaFeiJiComponent::kPoolSize)->GetGameObject();
    EXPECT_EQ(boom.Name(), "Boom(Clone)");
    EXPECT_TRUE(boom.ActiveSelf());
    EXPECT_EQ(boom.GetTransform()->Position(), engine::Vector3(0, -4, 0)) << "where the craft was";
    EXPECT_FALSE(Object("Diver").GetComponent<game::Enemy>()->CanMove());
    EXPECT_EQ(game.Sounds(), Names{"lose"});
    const float stoppedAt = At("Diver").y;
    Frames(3);
    EXPECT_TRUE(MarkCommand::Marks().empty());
    EXPECT_EQ(At("Diver").y, stoppedAt) << "stopped on the craft";
    Frames(1);
    EXPECT_EQ(MarkCommand::Marks(), Names{"lose"});
    EXPECT_FALSE(boom.ActiveSelf());
    // The second enemy falls through where the hidden craft was.
    Frames(40);
    EXPECT_LT(At("Second").y, -5.0f);
    EXPECT_EQ(MarkCommand::Marks(), Names{"lose"});
    EXPECT_EQ(shooterTransform->ChildCount(), DaFeiJiComponent::kPoolSize + 1) << "one explosion only";
}

TEST_F(Shooter, ABombTakingOutTheEnemyOnTheCraftDoesNotCancelTheLoss) {
    // The lower edge at -3.05 needs 0.45 units to touch the craft, which is four frames at 0.125
    // each. The enemy then stops at y = -3.3 and covers -3.55 to -3.05, with the muzzle at -3.5
    // inside.
    Build(EnemyAt("Diver", 0, -2.8f, 2));
    engine::GameObject* craft = &Object("Craft");
    engine::GameObject* diver = &Object("Diver");
    FramesUntil([craft] { return !craft->ActiveSelf(); });
    // The muzzle is inside the enemy now: a bomb destroys it at once.
    Press("OnZhaDan_BtClick");
    Frames(1);
    EXPECT_FALSE(diver->ActiveSelf());
    // With the frame before, five have passed since the contact, more than the four that the delay
    // takes. The pending loss must therefore survive the hiding of the enemy that caused it.
    Frames(4);
    EXPECT_EQ(MarkCommand::Marks(), Names{"lose"});
}

TEST_F(Shooter, HoldingTheControlSteersOneStepAFrameAfterATenthAndPassesTheLimitByOneStepAtMost) {
    // No screen manager: the limit stays at its first value.
    Build();
    EXPECT_EQ(shooter().MaxMovePoint(), 2.455f);
    ASSERT_TRUE(engine::Input::InjectPointerDownOn("RightPad"));
    Frames(2);
    EXPECT_EQ(At("Craft").x, 0.0f) << "the hold trigger waits more than 0.1 s";
    Frames(1);
    // Speed 4 over 1/16 s makes a step of 0.25. Multiples of it are exact in binary, so the
    // positions can be compared with EXPECT_EQ.
    EXPECT_EQ(At("Craft").x, 4 * kDt);
    Frames(1);
    EXPECT_EQ(At("Craft").x, 2 * 4 * kDt);
    // Twenty more steps without a limit would end at 5.5.
    Frames(20);
    // Steps of 0.25 from 0: the last one starts at 2.25, within the limit, and ends at 2.5.
    EXPECT_EQ(At("Craft").x, 2.5f);
    // The pad is released first, so that the held control adds no step to the right to the single
    // step left under test.
    ASSERT_TRUE(engine::Input::InjectPointerUpOn("RightPad"));
    Frames(1);
    Press("CtrlLeftMove");
    EXPECT_EQ(At("Craft").x, 2.25f) << "back in is always allowed";
}

TEST_F(Shooter, TheLimitIsTheFirstValueThroughTheFirstFrameThenFollowsTheCanvasWidth) {
    // For 1080 x 1800 the canvas is 1080 * 1920 / 1800 = 1152 units wide, so the limit is (1152 -
    // 149) * 0.5 / 100 = 5.015. For 1080 x 2340 the width stays 1080 and the limit equals that of
    // the first case.
    struct Case {
        int width, height;
        float limit;
    } cases[] = {
        {1080, 1920, 4.655f},  // (1080 - 149) * 0.5 / 100
        {1080, 1800, 5.015f},  // height matched: the canvas is 1152 units wide
        {1080, 2340, 4.655f},  // width matched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The size is set before the fixture and the stage exist, so the first frame already works
        // with it. Each case gets a new world because the first value of the limit can be seen
        // only once per controller.
        engine::Platform::SetScreenSize(c.width, c.height);
        game_test::FacadeFixture fresh;
        fresh.LoadAndStart();
        // Already past the first limit: a control held from the first frame cannot move it out.
        fresh.world.AddObjects(Stage(R"(, {"name": "Canvas", "id": "canvas", "rect": {"size": [1080, 1920]},
              "components": [{"type": "Canvas"},
                {"type": "CanvasScaler", "referenceResolution": [1080, 1920]},
                {"type": "ScreenMgr", "canvasScaler": {"ref": "canvas", "component": "CanvasScaler"}}]},
            {"name": "Hand", "components": [{"type": "Steerer",
              "shooter": {"ref": "shooter", "component": "DaFeiJiComponent"}}]})"));
        // 2.46 lies just outside the first limit of 2.455 and well inside every final one. The
        // same held control is therefore blocked in the first frame and free in the second.
        engine::GameObject::Find("Craft")->GetTransform()->SetPosition({2.46f, -4, 0});
        EXPECT_EQ(shooter().MaxMovePoint(), 2.455f);
        fresh.world.World().Step(1, kDt);
        EXPECT_EQ(At("Craft").x, 2.46f) << "the first frame still had the first limit";
        EXPECT_NEAR(shooter().MaxMovePoint(), c.limit, 1e-4f);
        fresh.world.World().Step(1, kDt);
        EXPECT_EQ(At("Craft").x, 2.46f + 4 * kDt);
        // Forty steps of 0.25 could cover 10 units, more than enough to reach the limit in each
        // case, so the limit is what stops the craft.
        fresh.world.World().Step(40, kDt);
        EXPECT_GT(At("Craft").x, c.limit);
        EXPECT_LE(At("Craft").x, c.limit + 4 * kDt) << "one step past the limit at most";
    }
    engine::Platform::SetScreenSize(1080, 1920);
}

TEST_F(Shooter, ATemplateWithoutABulletMakesNoPoolAndFiresNothing) {
    game.LoadAndStart();
    std::string stage = Stage("");
    const std::string bullet = R"({"type": "Bullet", "ShootDiretion": [0, 1], "EffectAC": "Audios/win"})";
    // The search text must match the stage's Bullet entry character for character. If the stage is
    // reworded, find returns npos and replace throws std::out_of_range, so both texts have to
    // change together.
    stage.replace(stage.find(bullet), bullet.size(), R"({"type": "Receiver"})");
    game.world.AddObjects(stage);
    Frames(1);
    EXPECT_TRUE(game.world.Log().Contains("the shooter's projectile template needs a Bullet"));
    // The press must come through without a pool: no shot is made and no firing sound is played.
    Press("OnZiDan_BtClick");
    EXPECT_EQ(Object("Shooter").GetTransform()->ChildCount(), 0);
    EXPECT_TRUE(game.Sounds().empty());
}

}  // namespace
