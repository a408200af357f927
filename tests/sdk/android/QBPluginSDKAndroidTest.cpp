// The Android bridge against the Java test double of the native SDK.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <thread>

#include "../AdsFixture.h"
#include "../JavaTestDouble.h"
#include "../RecordingAdsListener.h"
#include "foundation/event/QBEventManager.h"
#include "foundation/schedule/QBSchedule.h"
#include "sdk/ads/QBAdsManager.h"
#include "sdk/android/Jni.h"
#include "sdk/android/QBPluginSDKAndroid.h"
#include "sdk/plugin/IQBADSListener.h"
#include "sdk/plugin/QBADSPlugin.h"
#include "sdk/plugin/QBAnalysisPlugin.h"
#include "sdk/plugin/QBOtherSDKPlugin.h"
#include "sdk/plugin/QBPluginListener.h"
#include "sdk/plugin/QBPluginSDKMgr.h"

namespace {

using QBPluginSDK::QBPluginSDKMgr;
using Calls = std::vector<std::string>;

// Runs the real Android bridge against a Java double of the SDK, in both directions. Outgoing
// calls pass from QBPluginSDKMgr or its plug-ins into Java, where the double records them as text
// for TakeJavaCalls. Incoming callbacks are fired from Java and go through the listener proxies to
// the registered listener or handler, on the thread that fired them. The AndroidAds tests put the
// ads manager on top, which moves those callbacks to the main thread in the next frame. The
// double's answers and record are static, so SetUp resets them before it installs the bridge.
class AndroidBridge : public ::testing::Test {
  protected:
    void SetUp() override {
        sdk_test::SetJavaInitsReturnNull(false);
        sdk_test::SetJavaAdsAnswers(false, false);
        QBPluginSDKMgr::SetADSListener(nullptr);
        // Calls an earlier test left untaken.
        sdk_test::TakeJavaCalls();
        QBPluginSDKMgr::Init(std::make_unique<QBPluginSDK::Android::QBPluginSDKAndroid>());
        // Kept for the test of Init, and taken here so that the other tests begin with an empty
        // record.
        initCalls_ = sdk_test::TakeJavaCalls();
    }
    // The tests register listeners that live on their own stack, so the manager must not keep the
    // pointer after the test.
    void TearDown() override { QBPluginSDKMgr::SetADSListener(nullptr); }

    Calls initCalls_;
};

TEST_F(AndroidBridge, Init_HandsTheListenerProxyToJava) {
    EXPECT_EQ(initCalls_, Calls{"InitQBPluginListener(trickbox.sdkbridge.QBPluginListenerProxy)"});
    // Installing the bridge creates no plug-in. Each one appears with its own Init call.
    EXPECT_EQ(QBPluginSDKMgr::QBADSPlugin(), nullptr);
    EXPECT_EQ(QBPluginSDKMgr::QBAnalysisPlugin(), nullptr);
    EXPECT_EQ(QBPluginSDKMgr::QBOtherSDKPlugin(), nullptr);
}

TEST_F(AndroidBridge, StaticCalls_ReachTheJavaClassWithTheirArguments) {
    QBPluginSDKMgr::InitADS("{\"units\":[]} 广告", 0.5f);
    QBPluginSDKMgr::InitAnalysis("analytics");
    QBPluginSDKMgr::InitOtherSDK("other");
    QBPluginSDKMgr::ExiteGame();
    QBPluginSDKMgr::AgreeUserAgreement();
    sdk_test::SetJavaChannelName("taptap");
    EXPECT_EQ(QBPluginSDKMgr::ChannelName(), "taptap");
    // The Android system keeps the base behaviour for pausing: no Java call.
    QBPluginSDKMgr::SetAppPauseOnBackground(true);

    // One list checks both order and arguments. Text outside ASCII and the float arrive unchanged,
    // and InitAds also receives the proxy through which Java reports advert events.
    EXPECT_EQ(sdk_test::TakeJavaCalls(),
              (Calls{"InitAds({\"units\":[]} 广告,0.5,trickbox.sdkbridge.QBADSListenerProxy)",
                     "InitAnalysis(analytics)", "InitOtherSDK(other)", "ExiteGame()", "AgreeUserAgreement()",
                     "GetChannelName()"}));
    EXPECT_NE(QBPluginSDKMgr::QBADSPlugin(), nullptr);
    EXPECT_NE(QBPluginSDKMgr::QBAnalysisPlugin(), nullptr);
    EXPECT_NE(QBPluginSDKMgr::QBOtherSDKPlugin(), nullptr);
}

TEST_F(AndroidBridge, AdsPlugin_EachOperationReachesTheJavaObject) {
    QBPluginSDKMgr::InitADS("cfg", 1.0f);
    auto ads = QBPluginSDKMgr::QBADSPlugin();
    ASSERT_NE(ads, nullptr);
    // Drops the InitAds call, so that each case below finds exactly one entry in the record.
    sdk_test::TakeJavaCalls();

    struct Case {
        std::function<void()> call;
        const char* expected;
    };
    // The ids vary from case to case, so an operation that passed on a fixed or stale id would be
    // noticed. The negative y shows that the sign survives the crossing.
    const Case cases[] = {
        {[&] { ads->Create("banner"); }, "Create(banner)"},
        {[&] { ads->LoadAds("rect"); }, "LoadAds(rect)"},
        {[&] { ads->ShowAds("interstitial"); }, "ShowAds(interstitial)"},
        {[&] { ads->HideAds("banner"); }, "HideAds(banner)"},
        {[&] { ads->ForceUpdatePosition("rect", 100, -1869); }, "ForceUpdatePosition(rect,100,-1869)"},
        {[&] { ads->Destory("banner-zh"); }, "Destory(banner-zh)"},
        {[&] { ads->AdsIsReady("rewardedvideo"); }, "AdsIsReady(rewardedvideo)"},
        {[&] { ads->IsPermission("rewardedvideo"); }, "IsPermission(rewardedvideo)"},
    };
    // The record is taken after each call, which ties every Java method to the one operation that
    // caused it.
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(sdk_test::TakeJavaCalls(), Calls{c.expected});
    }
}

TEST_F(AndroidBridge, AdsPlugin_AnswersComeFromJava) {
    QBPluginSDKMgr::InitADS("cfg", 1.0f);
    auto ads = QBPluginSDKMgr::QBADSPlugin();
    // The two answers are always opposite, so the test would fail if the two questions were
    // swapped on the way to Java.
    for (const auto& [ready, permission] : {std::pair{true, false}, std::pair{false, true}}) {
        sdk_test::SetJavaAdsAnswers(ready, permission);
        EXPECT_EQ(ads->AdsIsReady("rewardedvideo"), ready);
        EXPECT_EQ(ads->IsPermission("rewardedvideo"), permission);
    }
}

TEST_F(AndroidBridge, InitsReturningNothing_LeavePluginsThatDoNothing) {
    sdk_test::SetJavaInitsReturnNull(true);
    // Java would say yes to both questions, so the false answers below come from the native side,
    // which has no Java object to ask.
    sdk_test::SetJavaAdsAnswers(true, true);
    QBPluginSDKMgr::InitADS("cfg", 1.0f);
    QBPluginSDKMgr::InitAnalysis("cfg");
    QBPluginSDKMgr::InitOtherSDK("cfg");
    sdk_test::TakeJavaCalls();

    auto ads = QBPluginSDKMgr::QBADSPlugin();
    // The plug-in is still an object rather than null, so callers can use it without a check even
    // when the SDK returned nothing.
    ASSERT_NE(ads, nullptr);
    ads->Create("banner");
    EXPECT_FALSE(ads->AdsIsReady("banner"));
    EXPECT_FALSE(ads->IsPermission("banner"));
    QBPluginSDKMgr::QBAnalysisPlugin()->CustomEvent("e", nullptr);
    QBPluginSDKMgr::QBOtherSDKPlugin()->CustomMethod("Tap", "m", std::nullopt);
    EXPECT_EQ(sdk_test::TakeJavaCalls(), Calls{});
}

TEST_F(AndroidBridge, CustomEvent_ParametersBecomeAHashMapOfStringsAndDoubles) {
    QBPluginSDKMgr::InitAnalysis("cfg");
    auto analysis = QBPluginSDKMgr::QBAnalysisPlugin();
    sdk_test::TakeJavaCalls();

    // No parameters and an empty set look the same to Java: both arrive as null, not as an empty
    // map.
    const QBPluginSDK::AnalyticsParameters empty;
    // All numbers become Double, so the integer 3 arrives as 3.0. Only text stays a String.
    const QBPluginSDK::AnalyticsParameters mixed{{"n", std::int64_t{3}}, {"s", std::string("a")}, {"f", 2.5}};
    analysis->CustomEvent("解锁关卡 12", nullptr);
    analysis->CustomEvent("empty", &empty);
    analysis->CustomEvent("mixed", &mixed);
    EXPECT_EQ(sdk_test::TakeJavaCalls(), (Calls{"CustomEvent(解锁关卡 12,null)", "CustomEvent(empty,null)",
                                                "CustomEvent(mixed,java.util.HashMap{String:f=Double:2.5,"
                                                "String:n=Double:3.0,String:s=String:a})"}));
}

TEST_F(AndroidBridge, CustomEvent_NonFiniteNumbersReachJavaAsDoubles) {
    QBPluginSDKMgr::InitAnalysis("cfg");
    auto analysis = QBPluginSDKMgr::QBAnalysisPlugin();
    sdk_test::TakeJavaCalls();
    const QBPluginSDK::AnalyticsParameters odd{{"a", std::numeric_limits<double>::quiet_NaN()},
                                               {"b", std::numeric_limits<double>::infinity()},
                                               {"c", -std::numeric_limits<double>::infinity()}};
    // A spelling that Java's Double could not read would come back as a Java error and be thrown
    // here, so the call itself is checked as well as the values.
    EXPECT_NO_THROW(analysis->CustomEvent("odd", &odd));
    EXPECT_EQ(sdk_test::TakeJavaCalls(), (Calls{"CustomEvent(odd,java.util.HashMap{String:a=Double:NaN,"
                                                "String:b=Double:Infinity,String:c=Double:-Infinity})"}));
}

TEST_F(AndroidBridge, AnalyticsMissions_ReachJava) {
    QBPluginSDKMgr::InitAnalysis("cfg");
    auto analysis = QBPluginSDKMgr::QBAnalysisPlugin();
    sdk_test::TakeJavaCalls();
    analysis->onBegin("level 3");
    analysis->onCompleted("level 3");
    analysis->onFaild("level 4", "时间到");
    EXPECT_EQ(sdk_test::TakeJavaCalls(),
              (Calls{"onBegin(level 3)", "onCompleted(level 3)", "onFaild(level 4,时间到)"}));
}

TEST_F(AndroidBridge, CustomMethod_DataIsAStringArrayOrNull) {
    QBPluginSDKMgr::InitOtherSDK("cfg");
    auto other = QBPluginSDKMgr::QBOtherSDKPlugin();
    sdk_test::TakeJavaCalls();
    // The emoji needs two UTF-16 units in Java, so it shows that text beyond the basic plane
    // survives inside an array too.
    other->CustomMethod("Tap", "CheckRealNameInfoByUUID", std::vector<std::string>{"uuid-1", "玩家😀"});
    other->CustomMethod("OppoGameCenter", "DoGetVerifiedInfo", std::nullopt);
    // Unlike the analytics parameters, an empty list is kept apart from no list: Java gets [] here
    // and null for nullopt.
    other->CustomMethod("Tap", "Empty", std::vector<std::string>{});
    EXPECT_EQ(sdk_test::TakeJavaCalls(),
              (Calls{"CustomMethod(Tap,CheckRealNameInfoByUUID,[uuid-1,玩家😀])",
                     "CustomMethod(OppoGameCenter,DoGetVerifiedInfo,null)", "CustomMethod(Tap,Empty,[])"}));
}

TEST_F(AndroidBridge, CallsFromANativeThread_AttachItToTheVm) {
    QBPluginSDKMgr::InitADS("cfg", 1.0f);
    auto ads = QBPluginSDKMgr::QBADSPlugin();
    sdk_test::TakeJavaCalls();
    std::thread native([&] {
        // A std::thread is unknown to the VM, so this call has to attach it first.
        ads->LoadAds("banner");
        void* env = nullptr;
        // GetEnv does not attach anything itself and would answer JNI_EDETACHED on an unknown
        // thread. JNI_OK therefore shows that LoadAds attached it and that the attachment outlasts
        // the call.
        EXPECT_EQ(QBPluginSDK::Android::Jni::VM()->GetEnv(&env, JNI_VERSION_1_6), JNI_OK);
    });
    native.join();
    EXPECT_EQ(sdk_test::TakeJavaCalls(), Calls{"LoadAds(banner)"});
}

TEST_F(AndroidBridge, JavaErrors_ReachTheCallerAsJavaException) {
    QBPluginSDKMgr::InitADS("cfg", 1.0f);
    auto ads = QBPluginSDKMgr::QBADSPlugin();
    try {
        // The double throws for this id. The bridge has to take the pending Java error and rethrow
        // it in C++ with the Java class and message in its text.
        ads->ShowAds("explode");
        // Reached only if no exception came, which would mean the Java error was swallowed.
        FAIL() << "expected a JavaException";
    } catch (const QBPluginSDK::Android::JavaException& error) {
        EXPECT_NE(std::string(error.what()).find("IllegalStateException: no advert view for explode"),
                  std::string::npos);
    }
    // Nothing stays pending: the next call works.
    sdk_test::TakeJavaCalls();
    ads->ShowAds("banner");
    EXPECT_EQ(sdk_test::TakeJavaCalls(), Calls{"ShowAds(banner)"});
}

using sdk_test::RecordingAdsListener;

TEST_F(AndroidBridge, AdsCallbacks_ReachTheListenerWithTheirArguments) {
    QBPluginSDKMgr::InitADS("cfg", 1.0f);
    RecordingAdsListener listener;
    QBPluginSDKMgr::SetADSListener(&listener);

    struct Case {
        const char* method;
        const char* text;
        float amount;
        const char* expected;
    };
    // The text matters only for the failure and the reward, and the amount only for the reward;
    // the other callbacks carry just the id. The amount 2.5 appears as 2.500000 because the
    // recording listener writes it with six decimals.
    const Case cases[] = {
        {"onAdLoaded", "", 0, "onAdLoaded(banner)"},
        {"onAdFailedToLoad", "no fill", 0, "onAdFailedToLoad(banner,no fill)"},
        {"onAdStarted", "", 0, "onAdStarted(banner)"},
        {"onAdOpened", "", 0, "onAdOpened(banner)"},
        {"onAdClosed", "", 0, "onAdClosed(banner)"},
        {"onAdLeftApplication", "", 0, "onAdLeftApplication(banner)"},
        {"onAdRewarded", "complete", 2.5f, "onAdRewarded(banner,complete,2.500000)"},
        {"onAdCompleted", "", 0, "onAdCompleted(banner)"},
        {"onAdClicked", "", 0, "onAdClicked(banner)"},
    };
    for (const Case& c : cases) {
        // An empty result means that Java saw no exception from the native callback.
        EXPECT_EQ(sdk_test::FireJavaAds(c.method, "banner", c.text, c.amount), "");
        EXPECT_EQ(listener.Take(), Calls{c.expected}) << c.method;
    }
    // These callbacks were fired on the test's own thread and must arrive there: the bridge calls
    // the listener directly.
    for (const auto& thread : listener.Threads()) EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST_F(AndroidBridge, AdsCallbackFromAJavaWorker_ArrivesOnThatThread) {
    QBPluginSDKMgr::InitADS("cfg", 1.0f);
    RecordingAdsListener listener;
    QBPluginSDKMgr::SetADSListener(&listener);
    // The last argument fires the callback from a Java worker. The bridge does not change threads,
    // so the listener hears it on the worker, and whoever listens has to do the move to the main
    // thread.
    EXPECT_EQ(sdk_test::FireJavaAds("onAdRewarded", "rewardedvideo", "complete", 1.0f, true), "");
    EXPECT_EQ(listener.Take(), Calls{"onAdRewarded(rewardedvideo,complete,1.000000)"});
    ASSERT_EQ(listener.Threads().size(), 1u);
    EXPECT_NE(listener.Threads()[0], std::this_thread::get_id());
}

TEST_F(AndroidBridge, AdsCallbacks_WithoutListenerAreIgnored_AndListenerErrorsGoBackToJava) {
    QBPluginSDKMgr::InitADS("cfg", 1.0f);
    // SetUp left no listener registered, so the callback has nowhere to go and must end without an
    // error in Java.
    EXPECT_EQ(sdk_test::FireJavaAds("onAdLoaded", "banner"), "");

    RecordingAdsListener listener;
    QBPluginSDKMgr::SetADSListener(&listener);
    // This id makes the recording listener throw. The C++ exception must not unwind into the VM,
    // so Java sees a RuntimeException with the same message.
    EXPECT_EQ(sdk_test::FireJavaAds("onAdClicked", "throw"), "java.lang.RuntimeException: listener failed");
}

TEST_F(AndroidBridge, PluginCallbacks_ReachTheRegisteredHandlerFromAnyThread) {
    Calls received;
    QBPluginSDKMgr::QBPluginListener()->AddEvent("ChangeUserUUID",
                                                 [&](const std::string& data) { received.push_back(data); });
    // Handlers run during the call, not in a later frame: nothing here advances a frame before the
    // record is compared.
    EXPECT_EQ(sdk_test::FireJavaPluginCall("ChangeUserUUID", "on main"), "");
    EXPECT_EQ(sdk_test::FireJavaPluginCall("ChangeUserUUID", "从工作线程", true), "");
    // A name without a handler is ignored and is not reported to Java as an error.
    EXPECT_EQ(sdk_test::FireJavaPluginCall("NobodyListens", "ignored"), "");
    EXPECT_EQ(received, (Calls{"on main", "从工作线程"}));
}

}  // namespace

namespace {

// The ads manager over the Android bridge: the road of a rewarded video on a phone.
class AndroidAds : public AndroidBridge {
  protected:
    // The base comes first because the manager's Init already needs the bridge: it starts the ads
    // plug-in and creates the units through it. The new event manager and scheduler keep handlers
    // and timers of earlier tests out.
    void SetUp() override {
        AndroidBridge::SetUp();
        Quenby::QBEventManager::SetSP(std::make_unique<Quenby::QBEventManager>());
        Quenby::QBSchedule::SetSP(std::make_unique<Quenby::QBSchedule>());
        manager_ = std::make_unique<game::QBAdsManager>();
        manager_->Init(sdk_test::AdsFixture::FourUnits(), "cfg", 1.0f);
        Quenby::QBEventManager::SP()->AddEvent(
            "RewardedVideoOverADS",
            Quenby::QBEventHandler(this, "over",
                                   [this](const std::string&, const Quenby::QBArgs& args) {
                                       over_.push_back(args);
                                       // The thread is noted next to the arguments, so entry i of
                                       // both lists describes the same event.
                                       overThreads_.push_back(std::this_thread::get_id());
                                   }),
            this);
    }
    void TearDown() override {
        // The manager goes first, while the bridge and the plug-in that its units use are still in
        // place.
        manager_.reset();
        AndroidBridge::TearDown();
    }

    std::unique_ptr<game::QBAdsManager> manager_;
    std::vector<Quenby::QBArgs> over_;
    std::vector<std::thread::id> overThreads_;
};

TEST_F(AndroidAds, Init_CreatesAndLoadsEachUnitInJava) {
    const Calls calls = sdk_test::TakeJavaCalls();
    // One InitAds plus a Create and a LoadAds for each of the four units: 1 + 4 * 2 = 9. The
    // listener call from installing the bridge is missing because the base SetUp took it.
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(calls[0], "InitAds(cfg,1.0,trickbox.sdkbridge.QBADSListenerProxy)");
    EXPECT_EQ(
        Calls(calls.begin() + 1, calls.end()),
        (Calls{"Create(banner)", "LoadAds(banner)", "Create(rect)", "LoadAds(rect)", "Create(interstitial)",
               "LoadAds(interstitial)", "Create(rewardedvideo)", "LoadAds(rewardedvideo)"}));
}

TEST_F(AndroidAds, RewardFromAJavaWorker_ReachesTheUnitOnTheMainThreadInTheNextFrame) {
    EXPECT_EQ(sdk_test::FireJavaAds("onAdRewarded", "rewardedvideo", "complete", 1.0f, true), "");
    // The reward has reached the manager on the worker thread but waits in the queue, so the game
    // has heard nothing yet.
    EXPECT_TRUE(over_.empty());
    sdk_test::AdsFixture::NextFrame();
    ASSERT_EQ(over_.size(), 1u);
    ASSERT_EQ(over_[0].size(), 1u);
    EXPECT_EQ(std::get<bool>(over_[0][0]), true);
    // The event is raised on the thread that ran the frame, so game code that listens needs no
    // locking of its own.
    EXPECT_EQ(overThreads_[0], std::this_thread::get_id());
}

TEST_F(AndroidAds, VideoClosedFromAJavaWorker_ReloadsFromTheMainThread) {
    sdk_test::TakeJavaCalls();
    EXPECT_EQ(sdk_test::FireJavaAds("onAdClosed", "rewardedvideo", "", 0.0f, true), "");
    // The empty record shows that the worker did not ask for the reload itself. The request goes
    // out only when the frame runs on the main thread.
    EXPECT_EQ(sdk_test::TakeJavaCalls(), Calls{});
    sdk_test::AdsFixture::NextFrame();
    EXPECT_EQ(sdk_test::TakeJavaCalls(), Calls{"LoadAds(rewardedvideo)"});
}

TEST_F(AndroidAds, ShowRewarded_AsksJavaForPermissionAndReadinessFirst) {
    sdk_test::TakeJavaCalls();
    sdk_test::SetJavaAdsAnswers(true, true);
    EXPECT_EQ(manager_->ShowAds("rewardedvideo"), game::QBAdsCode::OK);
    // The Java double records questions as well as actions, so the order of the two checks is
    // visible here: permission, then readiness, then the show.
    EXPECT_EQ(sdk_test::TakeJavaCalls(),
              (Calls{"IsPermission(rewardedvideo)", "AdsIsReady(rewardedvideo)", "ShowAds(rewardedvideo)"}));
}

}  // namespace
