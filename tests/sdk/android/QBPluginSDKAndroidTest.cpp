// The Android bridge against the Java test double of the native SDK.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "../JavaTestDouble.h"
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

class AndroidBridge : public ::testing::Test {
  protected:
    void SetUp() override {
        sdk_test::SetJavaInitsReturnNull(false);
        sdk_test::SetJavaAdsAnswers(false, false);
        QBPluginSDKMgr::SetADSListener(nullptr);
        QBPluginSDKMgr::Init(std::make_unique<QBPluginSDK::Android::QBPluginSDKAndroid>());
        initCalls_ = sdk_test::TakeJavaCalls();
    }
    void TearDown() override { QBPluginSDKMgr::SetADSListener(nullptr); }

    Calls initCalls_;
};

TEST_F(AndroidBridge, Init_HandsTheListenerProxyToJava) {
    EXPECT_EQ(initCalls_, Calls{"InitQBPluginListener(trickbox.sdkbridge.QBPluginListenerProxy)"});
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
    sdk_test::TakeJavaCalls();

    struct Case {
        std::function<void()> call;
        const char* expected;
    };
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
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(sdk_test::TakeJavaCalls(), Calls{c.expected});
    }
}

TEST_F(AndroidBridge, AdsPlugin_AnswersComeFromJava) {
    QBPluginSDKMgr::InitADS("cfg", 1.0f);
    auto ads = QBPluginSDKMgr::QBADSPlugin();
    for (const auto& [ready, permission] : {std::pair{true, false}, std::pair{false, true}}) {
        sdk_test::SetJavaAdsAnswers(ready, permission);
        EXPECT_EQ(ads->AdsIsReady("rewardedvideo"), ready);
        EXPECT_EQ(ads->IsPermission("rewardedvideo"), permission);
    }
}

TEST_F(AndroidBridge, InitsReturningNothing_LeavePluginsThatDoNothing) {
    sdk_test::SetJavaInitsReturnNull(true);
    sdk_test::SetJavaAdsAnswers(true, true);
    QBPluginSDKMgr::InitADS("cfg", 1.0f);
    QBPluginSDKMgr::InitAnalysis("cfg");
    QBPluginSDKMgr::InitOtherSDK("cfg");
    sdk_test::TakeJavaCalls();

    auto ads = QBPluginSDKMgr::QBADSPlugin();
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

    const QBPluginSDK::AnalyticsParameters empty;
    const QBPluginSDK::AnalyticsParameters mixed{{"n", std::int64_t{3}}, {"s", std::string("a")}, {"f", 2.5}};
    analysis->CustomEvent("解锁关卡 12", nullptr);
    analysis->CustomEvent("empty", &empty);
    analysis->CustomEvent("mixed", &mixed);
    EXPECT_EQ(sdk_test::TakeJavaCalls(), (Calls{"CustomEvent(解锁关卡 12,null)", "CustomEvent(empty,null)",
                                                "CustomEvent(mixed,java.util.HashMap{String:f=Double:2.5,"
                                                "String:n=Double:3.0,String:s=String:a})"}));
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
    other->CustomMethod("Tap", "CheckRealNameInfoByUUID", std::vector<std::string>{"uuid-1", "玩家😀"});
    other->CustomMethod("OppoGameCenter", "DoGetVerifiedInfo", std::nullopt);
    other->CustomMethod("Tap", "Empty", std::vector<std::string>{});
    EXPECT_EQ(sdk_test::TakeJavaCalls(),
              (Calls{"CustomMethod(Tap,CheckRealNameInfoByUUID,[uuid-1,玩家😀])",
                     "CustomMethod(OppoGameCenter,DoGetVerifiedInfo,null)", "CustomMethod(Tap,Empty,[])"}));
}

TEST_F(AndroidBridge, JavaErrors_ReachTheCallerAsJavaException) {
    QBPluginSDKMgr::InitADS("cfg", 1.0f);
    auto ads = QBPluginSDKMgr::QBADSPlugin();
    try {
        ads->ShowAds("explode");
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

// Records every advert callback as text, with the thread it came on.
class RecordingAdsListener : public QBPluginSDK::IQBADSListener {
  public:
    void onAdLoaded(const std::string& id) override { Record("onAdLoaded(" + id + ")"); }
    void onAdFailedToLoad(const std::string& id, const std::string& reason) override {
        Record("onAdFailedToLoad(" + id + "," + reason + ")");
    }
    void onAdStarted(const std::string& id) override { Record("onAdStarted(" + id + ")"); }
    void onAdOpened(const std::string& id) override { Record("onAdOpened(" + id + ")"); }
    void onAdClosed(const std::string& id) override { Record("onAdClosed(" + id + ")"); }
    void onAdLeftApplication(const std::string& id) override { Record("onAdLeftApplication(" + id + ")"); }
    void onAdRewarded(const std::string& id, const std::string& type, float amount) override {
        Record("onAdRewarded(" + id + "," + type + "," + std::to_string(amount) + ")");
    }
    void onAdCompleted(const std::string& id) override { Record("onAdCompleted(" + id + ")"); }
    void onAdClicked(const std::string& id) override {
        if (id == "throw") throw std::runtime_error("listener failed");
        Record("onAdClicked(" + id + ")");
    }

    Calls calls;
    std::vector<std::thread::id> threads;

  private:
    void Record(std::string call) {
        calls.push_back(std::move(call));
        threads.push_back(std::this_thread::get_id());
    }
};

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
        listener.calls.clear();
        EXPECT_EQ(sdk_test::FireJavaAds(c.method, "banner", c.text, c.amount), "");
        EXPECT_EQ(listener.calls, Calls{c.expected}) << c.method;
    }
    ASSERT_FALSE(listener.threads.empty());
    EXPECT_EQ(listener.threads.back(), std::this_thread::get_id());
}

TEST_F(AndroidBridge, AdsCallbackFromAJavaWorker_ArrivesOnThatThread) {
    QBPluginSDKMgr::InitADS("cfg", 1.0f);
    RecordingAdsListener listener;
    QBPluginSDKMgr::SetADSListener(&listener);
    EXPECT_EQ(sdk_test::FireJavaAds("onAdRewarded", "rewardedvideo", "complete", 1.0f, true), "");
    EXPECT_EQ(listener.calls, Calls{"onAdRewarded(rewardedvideo,complete,1.000000)"});
    ASSERT_EQ(listener.threads.size(), 1u);
    EXPECT_NE(listener.threads[0], std::this_thread::get_id());
}

TEST_F(AndroidBridge, AdsCallbacks_WithoutListenerAreIgnored_AndListenerErrorsGoBackToJava) {
    QBPluginSDKMgr::InitADS("cfg", 1.0f);
    EXPECT_EQ(sdk_test::FireJavaAds("onAdLoaded", "banner"), "");

    RecordingAdsListener listener;
    QBPluginSDKMgr::SetADSListener(&listener);
    EXPECT_EQ(sdk_test::FireJavaAds("onAdClicked", "throw"), "java.lang.RuntimeException: listener failed");
}

TEST_F(AndroidBridge, PluginCallbacks_ReachTheRegisteredHandlerFromAnyThread) {
    Calls received;
    QBPluginSDKMgr::QBPluginListener()->AddEvent("ChangeUserUUID",
                                                 [&](const std::string& data) { received.push_back(data); });
    EXPECT_EQ(sdk_test::FireJavaPluginCall("ChangeUserUUID", "on main"), "");
    EXPECT_EQ(sdk_test::FireJavaPluginCall("ChangeUserUUID", "从工作线程", true), "");
    EXPECT_EQ(sdk_test::FireJavaPluginCall("NobodyListens", "ignored"), "");
    EXPECT_EQ(received, (Calls{"on main", "从工作线程"}));
}

}  // namespace
