// The plug-in SDK manager and its callback registry.
#include <gtest/gtest.h>

#include <stdexcept>

#include "../FakeSystem.h"
#include "sdk/plugin/QBPluginListener.h"
#include "sdk/plugin/QBPluginSDKMgr.h"

namespace {

using QBPluginSDK::QBPluginSDKMgr;

TEST(QBPluginSDKMgr, InitWithoutSystem_ThrowsSystemIsNullAndKeepsTheOldOne) {
    sdk_test::FakeSystem& previous = sdk_test::InstallFakeSystem();
    // Marks this system, so that ChannelName can tell later whether it is still the installed one.
    previous.channel = "oppo";
    QBPluginSDK::QBPluginListener* listener = QBPluginSDKMgr::QBPluginListener();
    try {
        // The null check has to come before anything is replaced. Otherwise the failed call would
        // leave the manager without its system or with a new, empty registry; the unchanged
        // channel and listener pointer rule out both.
        QBPluginSDKMgr::Init(nullptr);
        FAIL() << "expected an exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "System is Null");
    }
    EXPECT_EQ(QBPluginSDKMgr::ChannelName(), "oppo");
    EXPECT_EQ(QBPluginSDKMgr::QBPluginListener(), listener);
}

TEST(QBPluginSDKMgr, Init_GivesAFreshRegistryAndStartsTheSystemsListener) {
    sdk_test::InstallFakeSystem();
    QBPluginSDKMgr::QBPluginListener()->AddEvent("ChangeUserUUID", [](const std::string&) {});
    sdk_test::FakeSystem& system = sdk_test::InstallFakeSystem();
    // The counter belongs to the newly installed fake, so 1 means that its own Init started the
    // listener exactly once.
    EXPECT_EQ(system.listenerInits, 1);
    // The new registry has no handlers: the tag can be registered again.
    EXPECT_NO_THROW(
        QBPluginSDKMgr::QBPluginListener()->AddEvent("ChangeUserUUID", [](const std::string&) {}));
}

TEST(QBPluginSDKMgr, Plugins_AreNoneUntilTheirInit) {
    // The manager's state is static, so installing a system must also clear the plug-ins an
    // earlier test initialised; the three null checks depend on that.
    sdk_test::FakeSystem& system = sdk_test::InstallFakeSystem();
    EXPECT_EQ(QBPluginSDKMgr::QBADSPlugin(), nullptr);
    EXPECT_EQ(QBPluginSDKMgr::QBAnalysisPlugin(), nullptr);
    EXPECT_EQ(QBPluginSDKMgr::QBOtherSDKPlugin(), nullptr);
    QBPluginSDKMgr::InitADS("a", 2.0f);
    QBPluginSDKMgr::InitAnalysis("b");
    QBPluginSDKMgr::InitOtherSDK("c");
    // The manager hands out the very objects the system created, so these comparisons are by
    // pointer.
    EXPECT_EQ(QBPluginSDKMgr::QBADSPlugin(), system.ads);
    EXPECT_EQ(QBPluginSDKMgr::QBAnalysisPlugin(), system.analysis);
    EXPECT_EQ(QBPluginSDKMgr::QBOtherSDKPlugin(), system.other);
    QBPluginSDKMgr::SetAppPauseOnBackground(true);
    EXPECT_EQ(system.pauses, std::vector<bool>{true});
}

TEST(QBPluginListener, DuplicateTag_ThrowsAndKeepsTheFirstHandler) {
    QBPluginSDK::QBPluginListener listener;
    std::vector<std::string> first;
    std::vector<std::string> second;
    listener.AddEvent("ChangeUserUUID", [&](const std::string& data) { first.push_back(data); });
    // The refused registration must leave the registry as it was: "x" still reaches the first
    // handler and never the second.
    EXPECT_THROW(
        listener.AddEvent("ChangeUserUUID", [&](const std::string& data) { second.push_back(data); }),
        std::invalid_argument);
    listener.onCallFunc("ChangeUserUUID", "x");
    EXPECT_EQ(first, std::vector<std::string>{"x"});
    EXPECT_TRUE(second.empty());
}

TEST(QBPluginListener, CallFunc_GoesToItsTagOnly_AndAnUnknownTagIsIgnored) {
    QBPluginSDK::QBPluginListener listener;
    std::vector<std::string> a;
    std::vector<std::string> b;
    listener.AddEvent("A", [&](const std::string& data) { a.push_back(data); });
    listener.AddEvent("B", [&](const std::string& data) { b.push_back(data); });
    listener.onCallFunc("B", "1");
    // Native code may send a tag nobody registered, and that must not throw. Tags are also
    // case-sensitive, so "a" below does not reach the handler for "A".
    listener.onCallFunc("nobody", "2");
    listener.onCallFunc("a", "3");
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(b, std::vector<std::string>{"1"});
}

}  // namespace
