/*
 * Plays a nine-picture slot machine through messages sent by name and checks its symbols, heights,
 * masks and outcome. The world is built from JSON text and then advanced in fixed frames, so the
 * checks fall at known moments of the drop, scroll and settling. The helpers find objects again by
 * the names that JSON gives them. A win or a bomb appears as a mark that a flowchart block leaves
 * in a list shared by the tests, so the list is emptied once the machine stands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Messages.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/FacadeFixture.h"
#include "game/GameFacade.h"
#include "game/TestComponents.h"
#include "minigames/LaoHuJiComponent.h"
#include "minigames/TuXing.h"

namespace {

using game::TxType;
using game_test::MarkCommand;
using Names = std::vector<std::string>;

// Exact binary steps: 0.1 s drops and 3 s scrolls land on frame boundaries.
constexpr float kDt = 1.0f / 16.0f;

// A machine whose reels start on the given symbols (the first picture of each reel; the other
// two start on One), each picture in a cell of its own, with the two outcome blocks marked.
std::string Machine(TxType reel1, TxType reel2, TxType reel3) {
    std::string cells;
    // Reel r, counted from 0, owns pictures 3r to 3r + 2. With One, Two, Three, picture 3 takes
    // firsts[1], Two, in the cell at (1, 0); picture 4 is One at (1, -1).
    const TxType firsts[] = {reel1, reel2, reel3};
    for (int i = 0; i < 9; ++i) {
        const TxType symbol = i % 3 == 0 ? firsts[i / 3] : TxType::One;
        if (!cells.empty()) cells += ",";
        // The position goes on the cell and not on the picture, so a picture at rest has local
        // height 0 whatever its row.
        cells += R"({"name": "Cell)" + std::to_string(i) + R"(", "transform": {"position": [)" +
                 std::to_string(i / 3) + ", " + std::to_string(-(i % 3)) + R"(, 0]}, "children": [
          {"name": "Pic)" +
                 std::to_string(i) + R"(", "components": [
            {"type": "SpriteRenderer", "sprite": {"atlas": "Sprites/Test", "name": "red"}},
            {"type": "TuXing", "CurrTxType": )" +
                 std::to_string(static_cast<int>(symbol)) + "}]}]}";
    }
    // The refs must match the ids given here. TxSprite runs in symbol order: red for One, blue for
    // Two, yxcg_clear_zh for Three.
    return R"({"objects": [
      {"name": "Lever", "id": "lever", "components": [{"type": "Animator", "controller": "Animations/Lever"}]},
      {"name": "Script", "id": "script", "components": [{"type": "Flowchart", "blocks": [
        {"name": "ys-showAni", "commands": [{"type": "MarkCommand", "mark": "win"}]},
        {"name": "lose-zhadan-Ani", "commands": [{"type": "MarkCommand", "mark": "bomb"}]}]}]},
      {"name": "Machine", "components": [{"type": "LaoHuJiComponent", "Flowchart": {"ref": "script", "component": "Flowchart"},
         "BaShou": {"ref": "lever"}, "TxSprite": [{"atlas": "Sprites/Test", "name": "red"},
         {"atlas": "Sprites/Test", "name": "blue"}, {"atlas": "Sprites/Test", "name": "yxcg_clear_zh"}]}],
       "children": [)" +
           cells + "]}]}";
}

class SlotMachine : public ::testing::Test {
  protected:
    // Needed before the lookups below, which dereference what they find. Clearing comes after the
    // first frame, so a mark left by start-up or an earlier test cannot pass for an outcome.
    void Build(TxType reel1, TxType reel2, TxType reel3) {
        game.LoadAndStart();
        game.world.AddObjects(Machine(reel1, reel2, reel3));
        game.world.World().Step(1, kDt);
        MarkCommand::Marks().clear();
    }
    game::LaoHuJiComponent& machine() const {
        return *engine::GameObject::Find("Machine")->GetComponent<game::LaoHuJiComponent>();
    }
    static engine::GameObject* Pic(int i) { return engine::GameObject::Find("Pic" + std::to_string(i)); }
    // The stored symbol, which can differ from the drawn sprite: a coin spin changes only the
    // sprite.
    static TxType Symbol(int i) { return Pic(i)->GetComponent<game::TuXing>()->CurrTxType; }
    static float Y(int i) { return Pic(i)->GetTransform()->LocalPosition().y; }
    static std::string SpriteName(int i) {
        return Pic(i)->GetComponent<engine::SpriteRenderer>()->sprite->Name();
    }
    bool MasksUp() const { return game.Active("ZZ"); }
    // Spins reel 1, 2 or 3 and lets it settle: 0.1 s drop, 3 s scroll, at most 1.5 s settling.
    void SpinAndSettle(int reel) {
        engine::SendMessage(engine::GameObject::Find("Machine"), "OnClickRow" + std::to_string(reel));
        // 80 frames: 2 for the drop and 48 for the scroll leave 30 for a settling of at most 24. A
        // shorter wait could read a moving reel.
        game.world.World().StepSeconds(5.0f, kDt);
    }

    game_test::FacadeFixture game;
};

TEST_F(SlotMachine, AReelStepsBackOneSymbolPerSpin) {
    Build(TxType::One, TxType::One, TxType::One);
    const TxType expected[] = {TxType::Three, TxType::Two, TxType::One};
    const char* sprites[] = {"yxcg_clear_zh", "blue", "red"};
    for (int spin = 0; spin < 3; ++spin) {
        SpinAndSettle(1);
        for (int pic : {0, 1, 2})
            EXPECT_EQ(Symbol(pic), expected[spin]) << "spin " << spin << " picture " << pic;
        EXPECT_EQ(SpriteName(0), sprites[spin]) << "spin " << spin;
        EXPECT_EQ(Symbol(3), TxType::One) << "reel 2 was not spun";
        EXPECT_FLOAT_EQ(Y(0), 0.0f) << "settled back on its own height";
    }
}

TEST_F(SlotMachine, DropScrollAndSettleFollowTheSpeedsFrameByFrame) {
    Build(TxType::One, TxType::Two, TxType::Three);
    engine::SendMessage(engine::GameObject::Find("Machine"), "OnClickRow1");
    EXPECT_TRUE(MasksUp()) << "nothing else can be tapped while the reel spins";
    game.world.World().Step(1, kDt);
    EXPECT_NEAR(Y(0), -0.625f, 1e-4f) << "0.1 s to fall 1 unit at 10 units a second";
    game.world.World().Step(1, kDt);
    EXPECT_NEAR(Y(0), 2.0f, 1e-4f) << "at -1 the picture jumps to the top of the scroll";
    game.world.World().Step(1, kDt);
    EXPECT_NEAR(Y(0), 1.375f, 1e-4f);
    // The scroll runs from 2 down to -1 (0.3 s, five frames here) and starts again at 2.
    game.world.World().Step(4, kDt);
    // Four more frames would give 1.375 - 2.5 = -1.125, but the scroll is held at its end, -1.
    EXPECT_NEAR(Y(0), -1.0f, 1e-4f);
    game.world.World().Step(1, kDt);
    EXPECT_GT(Y(0), 1.0f) << "back at the top";
    // Three seconds after the jump the picture stops, still showing its old symbol until then.
    game.world.World().Step(41, kDt);
    // Frame 49 since the click, 47 after the jump on frame 2. The next is the 48th, and 48 / 16 =
    // 3 s, so the symbol must not change yet.
    EXPECT_EQ(Symbol(0), TxType::One);
    EXPECT_TRUE(MasksUp());
    game.world.World().Step(1, kDt);
    EXPECT_EQ(Symbol(0), TxType::Three);
    const float stoppedAt = Y(0);
    game.world.World().Step(1, kDt);
    EXPECT_NEAR(Y(0), stoppedAt + 2.0f * kDt, 1e-4f) << "settling at Speed / 5";
    game.world.World().StepSeconds(1.5f, kDt);
    EXPECT_FLOAT_EQ(Y(0), 0.0f);
    EXPECT_FALSE(MasksUp());
}

// Reels starting on One, Two and Three need one, two and no spins to show Three everywhere; the
// outcome is tested as each picture settles.
TEST_F(SlotMachine, SolvingReelByReelStartsTheSuccessBlockOnce) {
    Build(TxType::One, TxType::Two, TxType::Three);
    SpinAndSettle(1);
    EXPECT_TRUE(MarkCommand::Marks().empty());
    SpinAndSettle(2);
    EXPECT_TRUE(MarkCommand::Marks().empty()) << "reel 2 shows One after one spin";
    SpinAndSettle(2);
    // Pictures 7 and 8 still stand on One, and 4 and 5 have moved on to Two, so a win does not
    // need all nine to match.
    EXPECT_EQ(MarkCommand::Marks(), Names{"win"});
    // Finished: later spins still step the symbols and lower the masks, but start nothing.
    SpinAndSettle(3);
    EXPECT_EQ(Symbol(6), TxType::Two);
    EXPECT_FALSE(MasksUp());
    // Reel 3 is already on Two, and these spins take reels 1 and 2 from Three to Two. Three Twos
    // would start the bomb, so an unchanged list shows that a finished machine stays finished.
    SpinAndSettle(1);
    SpinAndSettle(2);
    EXPECT_EQ(MarkCommand::Marks(), Names{"win"});
}

TEST_F(SlotMachine, AllTwosStartTheBomb) {
    Build(TxType::Three, TxType::Two, TxType::Two);
    SpinAndSettle(1);
    EXPECT_EQ(Symbol(0), TxType::Two);
    EXPECT_EQ(MarkCommand::Marks(), Names{"bomb"});
}

TEST_F(SlotMachine, ACoinPullsTheLeverAndAlwaysEndsInOneBomb) {
    Build(TxType::One, TxType::Two, TxType::Three);
    auto* lever = engine::GameObject::Find("Lever")->GetComponent<engine::Animator>();
    engine::SendMessage(engine::GameObject::Find("Machine"), "OnTrrigerTouBi");
    EXPECT_TRUE(machine().GetIsTouBi());
    EXPECT_TRUE(lever->GetBool("IsYao"));
    EXPECT_TRUE(MasksUp());
    game.world.World().StepSeconds(6.0f, kDt);
    EXPECT_EQ(MarkCommand::Marks(), Names{"bomb"}) << "nine pictures ask for the settling, one bomb";
    // The symbols Build handed out, three per reel: Two at index 3, Three at index 6, One
    // elsewhere.
    const TxType start[] = {TxType::One, TxType::One,   TxType::One, TxType::Two, TxType::One,
                            TxType::One, TxType::Three, TxType::One, TxType::One};
    for (int pic = 0; pic < 9; ++pic) {
        EXPECT_EQ(Symbol(pic), start[pic]) << "a coin spin leaves the symbols: picture " << pic;
        EXPECT_EQ(SpriteName(pic), "blue") << "every picture halts on the Two picture: " << pic;
    }
    for (int first : {0, 3, 6}) EXPECT_FLOAT_EQ(Y(first), 0.0f) << first;
    EXPECT_TRUE(MasksUp()) << "the bomb block takes over; the machine never lowers them";
    // Reel taps after the coin still spin but start nothing more.
    SpinAndSettle(3);
    EXPECT_EQ(MarkCommand::Marks(), Names{"bomb"});
}

TEST_F(SlotMachine, AMachineShortOfPicturesSaysSoAndNeverWins) {
    game.LoadAndStart();
    // Build is not used because the machine must start incomplete. Picture 0 has no SpriteRenderer
    // here, so SpriteName must not be called on it.
    game.world.AddObjects(R"({"objects": [{"name": "Machine", "components": [{"type": "LaoHuJiComponent"}],
      "children": [{"name": "Pic0", "components": [{"type": "TuXing", "CurrTxType": 3}]}]}]})");
    game.world.World().Step(1, kDt);
    EXPECT_TRUE(game.world.Log().Contains(engine::LogLevel::Error, "needs 9 pictures, found 1"));
    SpinAndSettle(1);
    SpinAndSettle(2);
    // Reel 1 still steps Three back to Two; reel 2 has no picture to move, yet the masks must come
    // down again.
    EXPECT_EQ(Symbol(0), TxType::Two);
    EXPECT_FALSE(MasksUp());
}

}  // namespace
