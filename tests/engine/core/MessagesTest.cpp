/*
 * Checks calls made by method name: SendMessage to the components of one object, and CallbackList,
 * which sends stored calls and notifies listeners. Receiver registers methods that take text, a
 * number or nothing and keeps what it was given, while Bystander has no methods and must simply be
 * passed over. The count returned by SendMessage tells how many components took the call, so a
 * mismatch shows up as 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reflect/CallbackList.h"
#include "engine/reflect/Messages.h"
#include "engine/reflect/Register.h"
#include "support/TestWorld.h"

namespace messages_test {

class Receiver : public engine::Component {
    TB_COMPONENT(Receiver)
  public:
    std::string lastText;
    float lastNumber = 0.0f;
    int plainCalls = 0;
    void TakeText(std::string text) { lastText = std::move(text); }
    void TakeNumber(float value) { lastNumber = value; }
    void Plain() { ++plainCalls; }
};
TB_REGISTER(Receiver, engine::Component) {
    r.Method("TakeText", &Receiver::TakeText);
    r.Method("TakeNumber", &Receiver::TakeNumber);
    r.Method("Plain", &Receiver::Plain);
}

class Bystander : public engine::Component {
    TB_COMPONENT(Bystander)
};
TB_REGISTER(Bystander, engine::Component) {}

class Messages : public ::testing::Test {
  protected:
    // Members are built in the order they are declared, so the world exists before the object is
    // created in it.
    testing_support::TestWorld world;
    engine::GameObject* object = engine::GameObject::Create("Target");
};

TEST_F(Messages, ReachesEveryComponentThatHasTheMethod) {
    auto* first = object->AddComponent<Receiver>();
    object->AddComponent<Bystander>();
    auto* second = object->AddComponent<Receiver>();
    EXPECT_EQ(engine::SendMessage(object, "TakeText", std::string("Flag-1-b")), 2);
    EXPECT_EQ(first->lastText, "Flag-1-b");
    EXPECT_EQ(second->lastText, "Flag-1-b");
}

TEST_F(Messages, ReachesEveryReceiverBeyondTheFirstFew) {
    std::vector<Receiver*> receivers;
    for (int i = 0; i < 11; ++i) {
        receivers.push_back(object->AddComponent<Receiver>());
        // A Bystander after each Receiver means that the 11 receivers are spread over 22 added
        // components. Each must be called exactly once.
        object->AddComponent<Bystander>();
    }
    EXPECT_EQ(engine::SendMessage(object, "Plain"), 11);
    for (const Receiver* receiver : receivers) EXPECT_EQ(receiver->plainCalls, 1);
}

TEST_F(Messages, SilentWithoutAReceiver) {
    object->AddComponent<Bystander>();
    EXPECT_EQ(engine::SendMessage(object, "TakeText", std::string("x")), 0);
    EXPECT_TRUE(world.Log().Lines().empty());
    // A null target counts as having no receiver and gives 0.
    EXPECT_EQ(engine::SendMessage(nullptr, "TakeText"), 0);
}

TEST_F(Messages, MethodWithoutParameterIgnoresTheArgument) {
    auto* receiver = object->AddComponent<Receiver>();
    engine::SendMessage(object, "Plain", std::string("ignored"));
    engine::SendMessage(object, "Plain");
    EXPECT_EQ(receiver->plainCalls, 2);
}

TEST_F(Messages, NumbersWidenToFloatButTextDoesNot) {
    auto* receiver = object->AddComponent<Receiver>();
    engine::SendMessage(object, "TakeNumber", 3);
    EXPECT_EQ(receiver->lastNumber, 3.0f);
    // The int 3 arrives as 3.0f, but the text "4" is not parsed: nothing is called, the old value
    // stays, and a warning names the method.
    EXPECT_EQ(engine::SendMessage(object, "TakeNumber", std::string("4")), 0);
    EXPECT_EQ(receiver->lastNumber, 3.0f);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Warning, "TakeNumber"));
}

TEST_F(Messages, CallbackListSendsPersistentCallsAndTheEventValue) {
    auto* receiver = object->AddComponent<Receiver>();
    engine::CallbackList list;
    list.persistentCalls.push_back({object, "TakeText", std::string("fixed")});
    // An empty argument means that the call gets the value of the event. TakeNumber thus receives
    // 0.25, while TakeText keeps its stored "fixed".
    list.persistentCalls.push_back({object, "TakeNumber", {}});
    float heard = 0.0f;
    // std::get needs the argument to hold a float, which is what both Invoke calls pass.
    const int id = list.AddListener([&heard](const engine::Arg& v) { heard = std::get<float>(v); });
    list.Invoke(0.25f);
    EXPECT_EQ(receiver->lastText, "fixed");
    EXPECT_EQ(receiver->lastNumber, 0.25f);
    EXPECT_EQ(heard, 0.25f);
    list.RemoveListener(id);
    list.Invoke(0.5f);
    // Still the first value: the listener was removed by its id before 0.5 was sent.
    EXPECT_EQ(heard, 0.25f);
}

}  // namespace messages_test
