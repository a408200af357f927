/*
 * Checks that a message posted from another thread waits in the queue until the next frame and is
 * then delivered by object and method name. A message for an unknown object ends as a warning.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/platform/MessageQueue.h"
#include "engine/reflect/Register.h"
#include "support/TestWorld.h"

namespace standard_hooks_test {

class Listener : public engine::Component {
    TB_COMPONENT(Listener)
  public:
    std::string heard;
    void OnNative(std::string text) { heard = std::move(text); }
};
TB_REGISTER(Listener, engine::Component) {
    r.Method("OnNative", &Listener::OnNative);
}

TEST(StandardHooks, NativeMessagesReachTheNamedObjectInTheNextFrame) {
    testing_support::TestWorld world;
    auto* listener = engine::GameObject::Create("QBDialogReceiver")->AddComponent<Listener>();
    // Joining first guarantees that the message is already queued when `heard` is read and when
    // the frame runs.
    std::thread worker([] { engine::MessageQueue::Post("QBDialogReceiver", "OnNative", "确定"); });
    worker.join();
    EXPECT_TRUE(listener->heard.empty()) << "never on the posting thread";
    world.Step();
    EXPECT_EQ(listener->heard, "确定");

    engine::MessageQueue::Post("Nobody", "OnNative", "x");
    world.Step();
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Warning, "Nobody"));
}

}  // namespace standard_hooks_test
