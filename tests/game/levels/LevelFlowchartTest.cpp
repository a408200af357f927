// The shipped levels' flowcharts, played by touches on their objects: each level alone in a
// world with a camera and a stand-in for the facade that records the reported results.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Register.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/Flowchart.h"
#include "flow/Variable.h"
#include "game/GameTestWorld.h"
#include "minigames/AvoidObstaclesComponet.h"
#include "minigames/ObstacleBase.h"
#include "ui/EngineTool.h"

namespace game_test {

// Named "UICanvas", it hears what level flowcharts send to the facade.
class LevelResultRecorder : public engine::Component {
    TB_COMPONENT(LevelResultRecorder)
  public:
    // Each call appends, so a result or card reported twice makes the list differ from the
    // expected one.
    std::vector<std::string> results;
    std::vector<std::string> cards;
    void ShowJieSuan_PanelInfo(std::string res) { results.push_back(std::move(res)); }
    void UpdateCardInfo(std::string id) { cards.push_back(std::move(id)); }
};
// The stage below creates the recorder by its type name and flowcharts reach the two methods by
// theirs, so these strings have to match what the level data uses.
TB_REGISTER(LevelResultRecorder, engine::Component) {
    r.Method("ShowJieSuan_PanelInfo", &LevelResultRecorder::ShowJieSuan_PanelInfo);
    r.Method("UpdateCardInfo", &LevelResultRecorder::UpdateCardInfo);
}

namespace {

// The recorder has to be in the world before a level runs, and the camera has to carry the name
// that MoveCamera looks for. With a size of 9.6 on a 1080 x 1920 screen, the camera shows 10.8 x
// 19.2 units.
constexpr const char* kStage = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, -0.98, -10]},
   "components": [{"type": "Camera", "orthographicSize": 9.6}]},
  {"name": "UICanvas", "components": [{"type": "LevelResultRecorder"}]}
]})";

// A touch (a tap, or a finger held for some seconds), or a camera move to one of the screens
// (x of the camera), as the move buttons do.
struct Action {
    // Null marks a camera move, and cameraX is read in that case alone; with an object path set,
    // holdSeconds counts instead.
    const char* tap = nullptr;
    float cameraX = 0.0f;
    float holdSeconds = 0.0f;
};
Action Tap(const char* object) {
    return {object, 0.0f};
}
Action Hold(const char* object, float seconds) {
    return {object, 0.0f, seconds};
}
Action Camera(float x) {
    return {nullptr, x};
}

struct Road {
    // Becomes the last part of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    const char* level;
    float startX;
    std::vector<Action> actions;
    // The results reported, in order; empty when the road ends nowhere.
    std::vector<std::string> results;
    // The sounds the level played, in order.
    std::vector<std::string> sounds;
};

// gtest finds this overload by argument type and prints the road's name in its messages instead of
// the bytes of the struct.
void PrintTo(const Road& road, std::ostream* out) {
    *out << road.name;
}

class LevelFlowchart : public ::testing::TestWithParam<Road> {
  protected:
    // The world is built in the initializer list, before the body runs. Input and audio are global
    // to the process, so each test resets the one and installs a fresh silent backend for the
    // other. The backend records the clips played; audio_ merely points to it and does not own it.
    LevelFlowchart() : world_(testing_support::AssetsDir()) {
        engine::Platform::SetScreenSize(1080, 1920);
        engine::Input::Reset();
        audio_ = &engine::Audio::UseSilentBackend();
    }
    // The body runs before the members are destroyed, so input and audio are closed down while the
    // world still exists.
    ~LevelFlowchart() override {
        engine::Input::Reset();
        engine::Audio::Close();
    }

    // Adds the stage first and the level after it, then aims the camera and runs one step so that
    // the level has started when the caller touches it. Returns null when the prefab cannot be
    // made; callers assert on that. The renaming matters for lookups too, as paths such as
    // "Level1/Lamp" begin with the level's name.
    engine::GameObject* Load(const std::string& name, float cameraX) {
        world_.AddObjects(kStage);
        engine::GameObject* level = game::EngineTool::InstantiateGO("Prefabs/Levels/" + name);
        if (!level) return nullptr;
        // Named like its catalogue entry, as the level system names it.
        level->SetName(name);
        MoveCamera(cameraX);
        world_.Step();
        return level;
    }
    void MoveCamera(float x) {
        // Replaces the whole position, so y and z repeat the values of the stage; a different y
        // here would shift every touch computed afterwards.
        engine::GameObject::Find("Main Camera")->GetTransform()->SetPosition({x, -0.98f, -10.0f});
    }
    // Down and up on the object's place on the screen (held for `seconds` in between), then time
    // for what it starts.
    // The finger lifts where it went down, whatever became of the object meanwhile.
    bool TapOn(const char* path, float seconds = 0.0f) {
        const engine::GameObject* object = engine::Input::FindByPath(path);
        engine::Vector2 point{0.0f};
        // An object that is inactive or has no place on the screen gets no touch at all, and the
        // caller hears of it by false.
        if (!object || !engine::Input::ScreenPointOf(*object, point)) return false;
        engine::Input::InjectPointerDown(point);
        // The press gets a step of its own, so that down and up are seen in different frames even
        // when the hold is zero seconds.
        world_.Step();
        world_.StepSeconds(seconds);
        engine::Input::InjectPointerUp(point);
        // Two seconds let rattles, leaps and sounds finish before the next action. Tests that look
        // at something halfway inject the press and the release themselves.
        world_.StepSeconds(2.0f);
        return true;
    }
    const LevelResultRecorder& Facade() const {
        return *engine::GameObject::Find("UICanvas")->GetComponent<LevelResultRecorder>();
    }
    // Tells three cases apart: "(inactive)" when the path finds no object, an empty string when
    // the object has no renderer or no sprite, and otherwise the sprite's name.
    static std::string SpriteOf(const char* path) {
        engine::GameObject* object = engine::Input::FindByPath(path);
        if (!object) return "(inactive)";
        const auto* renderer = object->GetComponent<engine::SpriteRenderer>();
        return renderer && renderer->sprite ? renderer->sprite->Name() : "";
    }

    // Clip names in the order of playing, repeats included, so a missing, extra or misplaced sound
    // fails the comparison.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const engine::PlayedSound& sound : audio_->Played()) names.push_back(sound.clip);
        return names;
    }

    GameTestWorld world_;
    engine::SilentAudioBackend* audio_ = nullptr;
};

TEST_P(LevelFlowchart, ReportsTheOutcomeOfItsRoad) {
    const Road& road = GetParam();
    ASSERT_NE(Load(road.level, road.startX), nullptr) << road.level;
    // Actions run strictly one after another, and the results are compared after the last one. A
    // road thus also proves that later taps do not add a second ending.
    for (const Action& action : road.actions) {
        if (!action.tap) {
            MoveCamera(action.cameraX);
            continue;
        }
        // This checks the way as well as the end: an object that an earlier tap should have
        // brought out, such as the key in the box, fails here if it is still hidden.
        ASSERT_TRUE(TapOn(action.tap, action.holdSeconds)) << action.tap << " cannot be touched";
    }
    EXPECT_EQ(Facade().results, road.results);
    EXPECT_EQ(Sounds(), road.sounds);
    // A won level earns its achievement card (the card has the level's number).
    const bool won = !road.results.empty() && road.results.front().starts_with("win");
    // "Level" has five letters, so "Level10" gives the card "10". A road that loses or ends
    // nowhere must earn no card.
    EXPECT_EQ(Facade().cards,
              won ? std::vector<std::string>{std::string(road.level).substr(5)} : std::vector<std::string>{});
}

const float kLeft = -3.75f, kRight = 3.75f, kFarRight = 11.25f;

// Each road gives the level, the starting camera x, the touches, then the results and sounds
// expected. Several roads differ in a single point to pin down one rule. The drawer of level 2
// opens after a hold of 1.2 s, and also after 0.5 s and 0.6 s, so the pull adds up over presses;
// three plain taps leave it shut. In level 1, tapping the box and the door after the loss brings
// neither a second result nor another sound.
INSTANTIATE_TEST_SUITE_P(
    ShippedLevels, LevelFlowchart,
    ::testing::Values(
        // The key goes into the item bar and is dragged onto the door: the solution scripts play
        // that road with the whole game. Tapping the door with the key taken only rattles it.
        Road{"Level1KeyTakenDoorTapped",
             "Level1",
             0.0f,
             {Tap("Level1/Lamp"), Tap("Level1/Box"), Tap("Level1/Key"), Tap("Level1/Door")},
             {},
             {"switch", "chuanglian"}},
        Road{
            "Level1BoxInTheDark", "Level1", 0.0f, {Tap("Level1/Box")}, {"lose-sw1_sb1-null"}, {"chuanglian"}},
        Road{"Level1DoorWithoutKey",
             "Level1",
             0.0f,
             {Tap("Level1/Lamp"), Tap("Level1/Door"), Tap("Level1/Box"), Tap("Level1/Door")},
             {},
             {"switch", "chuanglian"}},
        Road{"Level1OnlyOneEnding",
             "Level1",
             0.0f,
             {Tap("Level1/Box"), Tap("Level1/Box"), Tap("Level1/Door")},
             {"lose-sw1_sb1-null"},
             {"chuanglian"}},
        Road{"Level2Win",
             "Level2",
             kLeft,
             {Tap("Level2/Cabinet"), Hold("Level2/Cabinet", 1.2f), Tap("Level2/Bone"), Tap("Level2/Curtain"),
              Camera(kRight), Tap("Level2/Dog"), Tap("Level2/Door")},
             {"win-sw2_cg1-null"},
             {"chouti", "chouti", "Get", "chuanglian", "door"}},
        Road{"Level2DrawerPulledInTwoGoes",
             "Level2",
             kLeft,
             {Hold("Level2/Cabinet", 0.5f), Hold("Level2/Cabinet", 0.6f), Tap("Level2/Bone")},
             {},
             {"chouti", "chouti", "Get"}},
        Road{"Level2PatTheDogWithTheBone",
             "Level2",
             kLeft,
             {Hold("Level2/Cabinet", 1.2f), Tap("Level2/Bone"), Camera(kRight), Hold("Level2/Dog", 1.0f),
              Tap("Level2/Door")},
             {"win-sw2_cg1-null"},
             {"chouti", "chouti", "Get", "door"}},
        Road{"Level2PattedDogSleepsOn",
             "Level2",
             kRight,
             {Hold("Level2/Dog", 1.0f), Hold("Level2/Dog", 2.0f), Tap("Level2/Door")},
             {},
             {}},
        Road{"Level2TappedDrawerStaysShut",
             "Level2",
             kLeft,
             {Tap("Level2/Cabinet"), Tap("Level2/Cabinet"), Tap("Level2/Cabinet")},
             {},
             {}},
        Road{"Level2AlarmClock",
             "Level2",
             kLeft,
             {Tap("Level2/AlarmClock")},
             {"lose-sw2_sb1-null"},
             {"alarm"}},
        Road{"Level2DogWithEmptyHands",
             "Level2",
             kLeft,
             {Camera(kRight), Tap("Level2/Dog")},
             {"lose-sw2_sb1-null"},
             {"bark"}},
        Road{"Level2DoorBehindTheDog", "Level2", kRight, {Tap("Level2/Door")}, {}, {}},
        Road{"Level3Win",
             "Level3",
             kLeft,
             {Tap("Level3/Wardrobe"), Tap("Level3/Fuse"), Camera(kRight), Tap("Level3/FuseBox"),
              Tap("Level3/FuseBox"), Camera(kFarRight), Tap("Level3/Door")},
             {"win-sw3_cg1-null"},
             {"KaiGuiZi", "Get", "click", "unlock", "switch", "door"}},
        Road{"Level3RedButton",
             "Level3",
             kRight,
             {Tap("Level3/RedButton")},
             {"lose-sw3_sb1-null"},
             {"click", "water"}},
        Road{"Level3DoorWithoutPower", "Level3", kFarRight, {Tap("Level3/Door")}, {}, {}},
        Road{"Level3FuseBoxWithoutFuse",
             "Level3",
             kRight,
             {Tap("Level3/FuseBox"), Tap("Level3/FuseBox"), Camera(kFarRight), Tap("Level3/Door")},
             {},
             {"click"}}),
    [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

// What the player sees change on the way.
class LevelPictures : public LevelFlowchart {};

TEST_F(LevelPictures, Level1LampLightsTheRoomAndTheBoxShowsTheKey) {
    ASSERT_NE(Load("Level1", 0.0f), nullptr);
    EXPECT_EQ(SpriteOf("Level1/Dark"), "dark");
    // The lamp has to come first: the box opened in the dark lets out the mouse and loses.
    ASSERT_TRUE(TapOn("Level1/Lamp"));
    EXPECT_EQ(SpriteOf("Level1/Lamp"), "lamp_on");
    EXPECT_EQ(SpriteOf("Level1/Dark"), "(inactive)");
    EXPECT_EQ(SpriteOf("Level1/LampGlow"), "lamp_glow");
    ASSERT_TRUE(TapOn("Level1/Box"));
    EXPECT_EQ(SpriteOf("Level1/Box"), "box_open");
    EXPECT_EQ(SpriteOf("Level1/Key"), "key");
    EXPECT_EQ(SpriteOf("Level1/Mouse"), "(inactive)");
    ASSERT_TRUE(TapOn("Level1/Key"));
    EXPECT_EQ(SpriteOf("Level1/Key"), "(inactive)");
}

TEST_F(LevelPictures, Level1LockedDoorRattlesBackToItsPlace) {
    ASSERT_NE(Load("Level1", 0.0f), nullptr);
    ASSERT_NE(engine::Input::FindByPath("Level1/Door"), nullptr);
    const engine::Vector3 before = engine::Input::FindByPath("Level1/Door")->GetTransform()->Position();
    ASSERT_TRUE(TapOn("Level1/Door"));
    // Exact equality is meant: once the two seconds of TapOn are over, the rattle must have put
    // the door back without any drift.
    EXPECT_EQ(engine::Input::FindByPath("Level1/Door")->GetTransform()->Position(), before);
    EXPECT_EQ(SpriteOf("Level1/Door"), "door_closed");
}

TEST_F(LevelPictures, Level1MouseLeapsOutOfTheBox) {
    ASSERT_NE(Load("Level1", 0.0f), nullptr);
    ASSERT_TRUE(TapOn("Level1/Box"));
    const engine::Vector3 mouse = engine::Input::FindByPath("Level1/Mouse")->GetTransform()->Position();
    EXPECT_NEAR(mouse.y, -3.6f, 1e-4f);
    // The same box that gives the key in the light must not show it when opened in the dark.
    EXPECT_EQ(SpriteOf("Level1/Key"), "(inactive)");
}

TEST_F(LevelPictures, Level2StuckDrawerRattlesBackToItsPlaceAndComesOutWhenHeld) {
    ASSERT_NE(Load("Level2", kLeft), nullptr);
    const engine::Vector3 home{-4.6f, -2.5f, 0.0f};
    ASSERT_TRUE(TapOn("Level2/Cabinet"));
    EXPECT_EQ(SpriteOf("Level2/Cabinet"), "cabinet_closed");
    EXPECT_EQ(engine::Input::FindByPath("Level2/Cabinet")->GetTransform()->Position(), home);
    // The press is injected without a release, since the drawer has to be looked at while the
    // finger is still down.
    ASSERT_TRUE(engine::Input::InjectPointerDownOn("Level2/Cabinet"));
    world_.StepSeconds(0.6f);
    EXPECT_EQ(SpriteOf("Level2/Cabinet"), "cabinet_ajar");
    EXPECT_NE(engine::Input::FindByPath("Level2/Cabinet")->GetTransform()->Position(), home) << "it shakes";
    // Together 1.1 s of holding: ajar at 0.6 s, fully open by now.
    world_.StepSeconds(0.5f);
    EXPECT_EQ(SpriteOf("Level2/Cabinet"), "cabinet_open");
    EXPECT_EQ(SpriteOf("Level2/Bone"), "bone");
    ASSERT_TRUE(engine::Input::InjectPointerUpOn("Level2/Cabinet"));
    world_.StepSeconds(0.5f);
    // The shaking stops with the hold and leaves the cabinet exactly where it stood.
    EXPECT_EQ(engine::Input::FindByPath("Level2/Cabinet")->GetTransform()->Position(), home);
}

TEST_F(LevelPictures, Level2AlarmClockWobblesWhileItRings) {
    ASSERT_NE(Load("Level2", kLeft), nullptr);
    ASSERT_TRUE(engine::Input::InjectPointerDownOn("Level2/AlarmClock"));
    world_.Step();
    ASSERT_TRUE(engine::Input::InjectPointerUpOn("Level2/AlarmClock"));
    // Both start at zero, the upright position, and widen with the swing over the 30 frames.
    float lowest = 0.0f, highest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        world_.Step();
        float z = engine::Input::FindByPath("Level2/AlarmClock")->GetTransform()->LocalEulerAngles().z;
        // Angles come back from 0 to 360, so a tilt of -5.4 degrees reads as 354.6 and has to be
        // folded back before the minimum is taken.
        if (z > 180.0f) z -= 360.0f;
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    // The half degree of tolerance is for the sampling: a frame need not fall on the very end of a
    // swing.
    EXPECT_NEAR(lowest, -5.4f, 0.5f);
    EXPECT_NEAR(highest, 5.4f, 0.5f);
}

TEST_F(LevelPictures, Level2PattedDogRocksInItsSleepAndSettlesBack) {
    ASSERT_NE(Load("Level2", kRight), nullptr);
    const engine::Transform* dog = engine::Input::FindByPath("Level2/Dog")->GetTransform();
    ASSERT_TRUE(engine::Input::InjectPointerDownOn("Level2/Dog"));
    world_.StepSeconds(1.0f);
    // Read while the finger is still down; after the release, the dog has one second to settle at
    // zero.
    EXPECT_GT(dog->LocalEulerAngles().z, 0.5f) << "it rocks";
    ASSERT_TRUE(engine::Input::InjectPointerUpOn("Level2/Dog"));
    world_.StepSeconds(1.0f);
    EXPECT_NEAR(dog->LocalEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_EQ(SpriteOf("Level2/Dog"), "dog_sleep");
}

TEST_F(LevelPictures, Level2ZzzCircleAboveTheSleepingDog) {
    ASSERT_NE(Load("Level2", kRight), nullptr);
    const engine::Transform* zzz = engine::Input::FindByPath("Level2/Zzz")->GetTransform();
    std::vector<engine::Vector3> places;
    for (int frame = 0; frame < 120; ++frame) {
        world_.Step();
        // (6, -3.55) is the centre of the circle and 0.3 its radius.
        const engine::Vector3 offset = zzz->Position() - engine::Vector3(6.0f, -3.55f, 0.0f);
        EXPECT_NEAR(glm::length(offset), 0.3f, 1e-4f);
        places.push_back(zzz->Position());
    }
    // Standing still on the circle would pass the distance check in each frame, so the first and
    // last places must differ as well.
    EXPECT_NE(places.front(), places.back());
}

TEST_F(LevelPictures, Level2DogTakesTheBoneToItsBed) {
    ASSERT_NE(Load("Level2", kLeft), nullptr);
    ASSERT_TRUE(TapOn("Level2/Cabinet", 1.2f));
    ASSERT_TRUE(TapOn("Level2/Bone"));
    MoveCamera(kRight);
    // Pressed and released by hand, because TapOn would let two seconds pass and the dog would
    // already be at its bed.
    ASSERT_TRUE(engine::Input::InjectPointerDownOn("Level2/Dog"));
    world_.Step();
    ASSERT_TRUE(engine::Input::InjectPointerUpOn("Level2/Dog"));
    world_.StepSeconds(0.5f);
    EXPECT_EQ(SpriteOf("Level2/Dog"), "(inactive)");
    EXPECT_EQ(SpriteOf("Level2/Zzz"), "(inactive)");
    EXPECT_EQ(SpriteOf("Level2/DogHappy"), "dog_happy");
    EXPECT_EQ(SpriteOf("Level2/DogAngry"), "(inactive)");
    const float onTheWay = engine::Input::FindByPath("Level2/DogHappy")->GetTransform()->Position().x;
    // After half a second the dog has to be between its start at 4.7 and the bed at 1.8, neither
    // still waiting nor already there.
    EXPECT_LT(onTheWay, 4.7f);
    EXPECT_GT(onTheWay, 1.8f);
    ASSERT_TRUE(TapOn("Level2/Door"));
    EXPECT_EQ(SpriteOf("Level2/Door"), "door_closed") << "the door stays shut while the dog trots past it";
    // The two seconds inside the door's TapOn were enough for the rest of the way.
    EXPECT_NEAR(engine::Input::FindByPath("Level2/DogHappy")->GetTransform()->Position().x, 1.8f, 1e-4f);
}

TEST_F(LevelPictures, Level3PowerComesBackWithTheFuse) {
    ASSERT_NE(Load("Level3", kLeft), nullptr);
    ASSERT_TRUE(TapOn("Level3/Wardrobe"));
    ASSERT_TRUE(TapOn("Level3/Fuse"));
    MoveCamera(kRight);
    // The first tap merely opens the box, so the room is still dark even with the fuse in hand;
    // the second one puts the fuse in and brings the light back.
    ASSERT_TRUE(TapOn("Level3/FuseBox"));
    EXPECT_EQ(SpriteOf("Level3/FuseBox"), "fusebox_open");
    EXPECT_EQ(SpriteOf("Level3/Dark"), "dark");
    ASSERT_TRUE(TapOn("Level3/FuseBox"));
    EXPECT_EQ(SpriteOf("Level3/FuseBox"), "fusebox_fixed");
    EXPECT_EQ(SpriteOf("Level3/Dark"), "(inactive)");
    EXPECT_EQ(SpriteOf("Level3/CeilingLampOn"), "ceiling_lamp_on");
    EXPECT_EQ(SpriteOf("Level3/LightGreen"), "light_green");
    EXPECT_EQ(SpriteOf("Level3/LightRed"), "(inactive)");
}

TEST_F(LevelPictures, Level3WaterRisesOnTheRedButton) {
    ASSERT_NE(Load("Level3", kRight), nullptr);
    ASSERT_TRUE(TapOn("Level3/RedButton"));
    const engine::Vector3 water = engine::Input::FindByPath("Level3/Water")->GetTransform()->Position();
    // Where the rise ends, read after the two seconds that TapOn grants it.
    EXPECT_NEAR(water.y, -5.0f, 1e-4f);
}

// Level 10 alone, its hedgehog put out of the obstacles' reach, so that no hit ends a road.
class GardenLevel : public LevelFlowchart {
  protected:
    void SetUp() override {
        // Seeded before the level loads, so that whatever is drawn at random during loading or
        // play is the same in each run and the timings below hold.
        engine::Random::Seed(10);
        ASSERT_NE(Load("Level10", 0.0f), nullptr);
        // At x = 40 the hedgehog is far outside the camera's view of -5.4 to 5.4; tests bring it
        // in for the moments they need it.
        Hedgehog().SetPosition({40.0f, -7.0f, 0.0f});
        world_.Step();
    }
    // Looked up anew on each call and dereferenced at once, so the hedgehog has to be active.
    static engine::Transform& Hedgehog() {
        return *engine::Input::FindByPath("Level10/Hedgehog")->GetTransform();
    }
    static const game::AvoidObstaclesComponet& Blower() {
        return *engine::GameObject::Find("Blower")->GetComponent<game::AvoidObstaclesComponet>();
    }
    static int Flying() {
        int flying = 0;
        // The pool also holds obstacles that are not in the air; these are inactive and add 0,
        // each flying one adds 1.
        for (const auto& obstacle : Blower().Pool()) flying += obstacle->GetGameObject()->ActiveSelf();
        return flying;
    }
    static bool Variable(const char* key) {
        const auto* script = engine::GameObject::Find("Level10")->GetComponent<flow::Flowchart>();
        // The key must name a boolean variable of the level's flowchart, because the result is
        // dereferenced unchecked.
        return script->GetVariable<flow::BooleanVariable>(key)->value;
    }
};

TEST_F(GardenLevel, TheRobotSleepsUntilTapped_ThenItsWindUncoversTheSocketAfterEightSeconds) {
    // Three idle seconds before the tap must launch nothing and must not count towards the eight.
    world_.StepSeconds(3.0f);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(SpriteOf("Level10/Robot"), "robot_off");
    ASSERT_TRUE(engine::Input::InjectPointerDownOn("Level10/Robot"));
    world_.Step();
    ASSERT_TRUE(engine::Input::InjectPointerUpOn("Level10/Robot"));
    world_.StepSeconds(2.0f);
    EXPECT_EQ(SpriteOf("Level10/Robot"), "robot_on");
    EXPECT_GT(Flying(), 2);
    // 2 + 5.5 = 7.5 s after the tap, just short of the eight seconds; the next 1.5 s lead past
    // them to 9.
    world_.StepSeconds(5.5f);
    EXPECT_EQ(SpriteOf("Level10/PlugArea"), "(inactive)") << "still under the leaves";
    world_.StepSeconds(1.5f);
    EXPECT_NE(engine::Input::FindByPath("Level10/PlugArea"), nullptr);
    // The pile ends beyond the right edge of the view at 5.4, so it no longer covers the socket.
    EXPECT_NEAR(engine::Input::FindByPath("Level10/LeafPile")->GetTransform()->Position().x, 10.5f, 1e-3f);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"switch", "chuanglian"}));
    EXPECT_TRUE(Facade().results.empty());
}

TEST_F(GardenLevel, TheHedgehogInTheLeavesBeforeTheyBlowAway_PullsNoPlug) {
    ASSERT_TRUE(engine::Input::InjectPointerDownOn("Level10/Robot"));
    ASSERT_TRUE(engine::Input::InjectPointerUpOn("Level10/Robot"));
    world_.StepSeconds(2.0f);
    // The same spot that pulls the plug in the next test. Two seconds after the tap the leaves
    // still cover it, so the time is what makes the difference.
    Hedgehog().SetPosition({3.6f, -5.6f, 0.0f});
    world_.StepSeconds(0.2f);
    Hedgehog().SetPosition({40.0f, -7.0f, 0.0f});
    world_.StepSeconds(1.0f);
    EXPECT_FALSE(Variable("Unplugged"));
    EXPECT_EQ(SpriteOf("Level10/Socket"), "socket_plugged");
    EXPECT_EQ(SpriteOf("Level10/Robot"), "robot_on");
}

TEST_F(GardenLevel, ThePulledPlugStopsTheLaunches_AndTheLevelIsWonWhenTheRestHasLanded) {
    ASSERT_TRUE(engine::Input::InjectPointerDownOn("Level10/Robot"));
    ASSERT_TRUE(engine::Input::InjectPointerUpOn("Level10/Robot"));
    // Past the eight seconds, so the leaves are gone and the plug can be reached.
    world_.StepSeconds(9.0f);
    Hedgehog().SetPosition({3.6f, -5.6f, 0.0f});
    world_.StepSeconds(0.1f);
    // Out of reach again after a tenth of a second, so that an obstacle still in the air cannot
    // turn the win into a loss.
    Hedgehog().SetPosition({40.0f, -7.0f, 0.0f});
    EXPECT_TRUE(Variable("Unplugged"));
    EXPECT_EQ(SpriteOf("Level10/Socket"), "socket_unplugged");
    EXPECT_EQ(SpriteOf("Level10/Robot"), "robot_off");
    // Both are noted right after the pull: the launch index must not move on from here, and
    // something has to be in the air for the wait that follows to mean anything.
    const int next = Blower().CurrObIndex();
    const int flying = Flying();
    world_.StepSeconds(2.0f);
    EXPECT_EQ(Blower().CurrObIndex(), next) << "no launch after the plug is pulled";
    EXPECT_GT(flying, 0) << "what was flying keeps flying";
    EXPECT_TRUE(Facade().results.empty()) << "not before the rest has landed";
    // No win after 2 s, but one after 2.6 s: the level waits for the last flying obstacles and
    // reports once.
    world_.StepSeconds(0.6f);
    EXPECT_EQ(Facade().results, (std::vector<std::string>{"win-sw10_cg1-null"}));
    EXPECT_EQ(Facade().cards, (std::vector<std::string>{"10"}));
    EXPECT_EQ(SpriteOf("Level10/Hedgehog"), "hedgehog_happy");
}

TEST_F(GardenLevel, AHitLosesOnce_AndAPlugPulledAfterwardsWinsNothing) {
    ASSERT_TRUE(engine::Input::InjectPointerDownOn("Level10/Robot"));
    ASSERT_TRUE(engine::Input::InjectPointerUpOn("Level10/Robot"));
    // Standing in the middle of the lawn, the hedgehog is hit within seconds.
    Hedgehog().SetPosition({-0.6f, -7.0f, 0.0f});
    // Longer than eight seconds on purpose: the socket is uncovered by the time the hedgehog
    // reaches it, so the earlier loss is what stops the win.
    world_.StepSeconds(9.5f);
    EXPECT_EQ(Facade().results, (std::vector<std::string>{"lose-sw10_sb1-null"}));
    EXPECT_EQ(SpriteOf("Level10/Hedgehog"), "hedgehog_hurt");
    Hedgehog().SetPosition({3.6f, -5.6f, 0.0f});
    // Three seconds are more than the plug needed for its win in the test before, so a late win
    // would have shown up by now.
    world_.StepSeconds(3.0f);
    EXPECT_EQ(Facade().results, (std::vector<std::string>{"lose-sw10_sb1-null"}));
    EXPECT_TRUE(Facade().cards.empty());
}

}  // namespace
}  // namespace game_test
