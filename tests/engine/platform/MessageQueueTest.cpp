/*
 * Checks the queue's two static calls: Post adds a message, and Drain hands the waiting ones to a
 * callback, oldest first. The cases cover posting or throwing from inside that callback and
 * several threads posting while the main thread drains.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/MessageQueue.h"

namespace {

using engine::MessageQueue;
using engine::QueuedMessage;

// Runs one drain and copies its messages, so that a test can look at them after the callback has
// returned.
std::vector<QueuedMessage> DrainAll() {
    std::vector<QueuedMessage> messages;
    MessageQueue::Drain([&](const QueuedMessage& message) { messages.push_back(message); });
    return messages;
}

class MessageQueueTest : public ::testing::Test {
  protected:
    // The queue is shared by the whole process, so leftovers of an earlier test would upset the
    // counts below.
    void SetUp() override { DrainAll(); }
};

TEST_F(MessageQueueTest, DeliversEveryFieldOldestFirstAndOnlyOnce) {
    MessageQueue::Post("QBDialogManager", "OnDialogClick", "1");
    MessageQueue::Post("UICanvas", "ShowJieSuan_PanelInfo", "win-picture-null");
    const auto messages = DrainAll();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].objectName, "QBDialogManager");
    EXPECT_EQ(messages[0].method, "OnDialogClick");
    EXPECT_EQ(messages[0].text, "1");
    EXPECT_EQ(messages[1].text, "win-picture-null");
    EXPECT_TRUE(DrainAll().empty());
}

TEST_F(MessageQueueTest, MessagesPostedWhileDeliveringWaitForTheNextDrain) {
    MessageQueue::Post("A", "First", "");
    int delivered = 0;
    MessageQueue::Drain([&](const QueuedMessage& message) {
        ++delivered;
        // Posting from inside the callback must not extend the running drain, or a receiver that
        // always posts again would keep it going for ever.
        if (message.method == "First") MessageQueue::Post("A", "Second", "");
    });
    EXPECT_EQ(delivered, 1);
    const auto next = DrainAll();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].method, "Second");
}

// A receiver that throws is the receiver's fault: the message is not delivered again, and the
// messages after it still arrive in that drain.
TEST_F(MessageQueueTest, AReceiverThatThrows_DoesNotGetItsMessageTwiceNorStopTheOthers) {
    engine::LogCapture log;
    MessageQueue::Post("A", "Broken", "");
    MessageQueue::Post("A", "After", "");
    std::vector<std::string> delivered;
    EXPECT_NO_THROW(MessageQueue::Drain([&](const QueuedMessage& message) {
        delivered.push_back(message.method);
        if (message.method == "Broken") throw std::runtime_error("broken receiver");
    }));
    EXPECT_EQ(delivered, (std::vector<std::string>{"Broken", "After"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken receiver"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "A.Broken"));
    // The queue must still work after the exception. Only "Later" may arrive, which shows that
    // neither "Broken" nor "After" was kept.
    MessageQueue::Post("A", "Later", "");
    const auto next = DrainAll();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].method, "Later");
}

TEST_F(MessageQueueTest, PostsFromManyThreadsWhileTheMainThreadDrains) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 2000;
    // Senders still at work. Each one counts itself off after its last Post, so at zero every
    // message has been posted.
    std::atomic<int> running = kThreads;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &running] {
            for (int i = 0; i < kPerThread; ++i)
                MessageQueue::Post("Sender" + std::to_string(t), "OnReward", std::to_string(i));
            --running;
        });
    }

    // Each sender's messages arrive complete and in the order it posted them.
    std::map<std::string, int> next;
    int total = 0;
    bool ordered = true;
    // The map holds the number due next from each sender and starts at 0 for a new name. Text "5"
    // from Sender3 is in order only if 0 to 4 from Sender3 came first; messages of different
    // senders may mix freely.
    auto check = [&](const QueuedMessage& message) {
        ordered = ordered && message.method == "OnReward" &&
                  message.text == std::to_string(next[message.objectName]);
        ++next[message.objectName];
        ++total;
    };
    while (running > 0) MessageQueue::Drain(check);
    for (std::thread& thread : threads) thread.join();
    // Messages posted after the loop's last drain may still be waiting when the count reaches
    // zero. Without this drain the total could fall short of 8 * 2000 = 16000.
    MessageQueue::Drain(check);

    EXPECT_TRUE(ordered);
    EXPECT_EQ(total, kThreads * kPerThread);
    ASSERT_EQ(next.size(), static_cast<std::size_t>(kThreads));
    for (const auto& [sender, count] : next) EXPECT_EQ(count, kPerThread) << sender;
}

}  // namespace
