/*
 * Checks what a callback list does when its listeners change it during a call. Each listener
 * writes its name into a vector, which then shows who was called and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/CallbackList.h"
#include "support/TestWorld.h"

namespace {

// Listeners removed or added by an earlier listener of the same call: removed ones are not
// called any more, added ones wait for the next call.
TEST(CallbackList, AListenerRemovedEarlierInTheSameCallIsNotCalled) {
    testing_support::TestWorld world;
    engine::CallbackList list;
    std::vector<std::string> heard;
    // Declared before the first listener, which captures it by reference: the real value comes
    // from the second AddListener and is in place before Invoke.
    int second = 0;
    list.AddListener([&](const engine::Arg&) {
        heard.push_back("first");
        list.RemoveListener(second);
        list.AddListener([&](const engine::Arg&) { heard.push_back("added"); });
    });
    second = list.AddListener([&](const engine::Arg&) { heard.push_back("second"); });
    list.AddListener([&](const engine::Arg&) { heard.push_back("third"); });

    list.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
    heard.clear();
    // Here "first" adds yet another listener, which waits in turn, so "added" is heard once.
    // Removing the already removed second listener again does no harm.
    list.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third", "added"}));
}

TEST(CallbackList, AListenerRemovingItselfAndClearingTheListEndsTheCall) {
    testing_support::TestWorld world;
    engine::CallbackList list;
    std::vector<std::string> heard;
    list.AddListener([&](const engine::Arg&) {
        heard.push_back("closer");
        list.RemoveAllListeners();
    });
    list.AddListener([&](const engine::Arg&) { heard.push_back("after"); });
    list.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"closer"}));
    EXPECT_EQ(list.ListenerCount(), 0u);
}

}  // namespace
