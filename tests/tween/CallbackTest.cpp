/*
 * Checks how tweens call back into components: by the name of a registered method, with or without
 * a parameter. Receiver writes each call into a list, and the tests step frames and compare the
 * list, so order and number of calls count as well as their content.
 */
#include "TweenFixture.h"

#include <vector>

#include "engine/reflect/Register.h"

namespace tween_test {

// Receives completion calls by name.
class Receiver : public engine::Component {
    TB_COMPONENT(Receiver)
  public:
    std::vector<std::string> calls;
    void OnArrived(std::string where) { calls.push_back("arrived " + where); }
    void OnCount(int n) { calls.push_back("count " + std::to_string(n)); }
    // The argument may be null, which is recorded as "by none".
    void OnBy(engine::Component* command) {
        calls.push_back("by " + (command ? command->Name() : std::string("none")));
    }
    void OnStarted() { calls.push_back("started"); }
};

// The strings given here are the names the tweens look up, so they must match those in the tests
// below.
TB_REGISTER(Receiver, engine::Component) {
    r.Method("OnArrived", &Receiver::OnArrived);
    r.Method("OnCount", &Receiver::OnCount);
    r.Method("OnBy", &Receiver::OnBy);
    r.Method("OnStarted", &Receiver::OnStarted);
}

namespace {

using Calls = std::vector<std::string>;

class Callbacks : public TweenTest {
  protected:
    // Members are initialised in the order they are declared, so panel has to stay above receiver,
    // which is added to it.
    engine::GameObject* panel = Make("Panel");
    Receiver* receiver = panel->AddComponent<Receiver>();
    engine::GameObject* mover = Make("Mover");
};

TEST_F(Callbacks, CompletionByMethodNameWithAParameter) {
    tween::MoveTo(mover, {.position = {1, 0, 0},
                          .time = 0.5f,
                          .onStart = {panel, "OnStarted"},
                          .onComplete = {panel, "OnArrived", std::string("door")}});
    Frames(1);
    EXPECT_EQ(receiver->calls, Calls{"started"});
    // The steps are sixtieths of a second: 1 + 29 frames make the 0.5 s of the tween, and
    // completion falls in the last of them.
    Frames(29);
    EXPECT_EQ(receiver->calls, (Calls{"started", "arrived door"}));
}

TEST_F(Callbacks, ParametersOfEveryKind) {
    engine::GameObject* other = Make("Other");
    Receiver* second = other->AddComponent<Receiver>();
    // With no duration both tweens end in the first frame, and their callbacks come in the order
    // the tweens were started.
    tween::ScaleTo(mover, {.scale = {2, 2, 2}, .time = 0.0f, .onComplete = {receiver, "OnCount", 3}});
    tween::ScaleTo(mover, {.scale = {2, 2, 2},
                           .time = 0.0f,
                           .onComplete = {panel, "OnBy", engine::Ref<engine::Component>(second)}});
    Frames(1);
    EXPECT_EQ(receiver->calls, (Calls{"count 3", "by Other"}));
}

TEST_F(Callbacks, EveryComponentOfTheTargetWithTheMethodIsCalled) {
    // A second component of the same type on the same object. Both must be called once.
    Receiver* another = panel->AddComponent<Receiver>();
    tween::MoveTo(
        mover, {.position = {1, 0, 0}, .time = 0.0f, .onComplete = {panel, "OnArrived", std::string("x")}});
    Frames(1);
    EXPECT_EQ(receiver->calls, Calls{"arrived x"});
    EXPECT_EQ(another->calls, Calls{"arrived x"});
}

TEST_F(Callbacks, ADestroyedCallbackTargetIsSkipped) {
    tween::MoveTo(
        mover, {.position = {1, 0, 0}, .time = 0.1f, .onComplete = {panel, "OnArrived", std::string("x")}});
    // Destroyed before the first frame, so the callback has no target left when the tween ends
    // after 6 of the 10 frames. The test does not touch receiver afterwards, as it belonged to
    // panel.
    engine::GameObject::Destroy(panel);
    Frames(10);
    EXPECT_TRUE(Near(Position(mover), {1, 0, 0})) << "the tween itself goes on";
}

}  // namespace
}  // namespace tween_test
