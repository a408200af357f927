// The analytics facade and its adapter to the native analytics plug-in.
#include <gtest/gtest.h>

#include <limits>

#include "../FakeSystem.h"
#include "sdk/analytics/EXAnalysis.h"
#include "sdk/analytics/EXAnalysisAdpater.h"
#include "sdk/plugin/QBPluginSDKMgr.h"

namespace {

using Calls = std::vector<std::string>;

// Follows analytics reports from the static facade through its adapter to the fake plug-in, and
// checks the text form of parameter values. The facade drops reports while it has no adapter, and
// the adapter drops them while no plug-in exists, so InitAnalysis and EXAnalysis::Init may come in
// either order. The adapter is static state, which is why it is removed before and after each
// test.
class Analytics : public ::testing::Test {
  protected:
    void SetUp() override {
        system_ = &sdk_test::InstallFakeSystem();
        game::EXAnalysis::Init(nullptr);
    }
    void TearDown() override { game::EXAnalysis::Init(nullptr); }
    sdk_test::FakeSystem* system_ = nullptr;
};

TEST_F(Analytics, WithoutAdapter_ReportsAreDropped) {
    // The plug-in exists here, so its empty record can only mean that the facade held the reports
    // back.
    QBPluginSDK::QBPluginSDKMgr::InitAnalysis("cfg");
    game::EXAnalysis::CustomEvent("解锁关卡 12");
    game::EXAnalysis::onBegin("1");
    EXPECT_EQ(system_->analysis->calls, Calls{});
}

TEST_F(Analytics, Adapter_ForwardsEveryReportToThePlugin) {
    QBPluginSDK::QBPluginSDKMgr::InitAnalysis("cfg");
    game::EXAnalysis::Init(std::make_unique<game::EXAnalysisAdpater>());
    const QBPluginSDK::AnalyticsParameters parameters{{"level", std::int64_t{12}},
                                                      {"mode", std::string("picture")}};
    game::EXAnalysis::CustomEvent("解锁关卡 " + std::to_string(12));
    game::EXAnalysis::CustomEvent("settle", &parameters);
    game::EXAnalysis::onBegin("12");
    game::EXAnalysis::onCompleted("12");
    game::EXAnalysis::onFaild("13", "timeout");
    // The fake writes "null" when no parameters are passed and otherwise their number, here 2 for
    // level and mode.
    EXPECT_EQ(system_->analysis->calls, (Calls{"CustomEvent(解锁关卡 12,null)", "CustomEvent(settle,2)",
                                               "onBegin(12)", "onCompleted(12)", "onFaild(13,timeout)"}));
}

TEST_F(Analytics, Adapter_ReadsThePluginAtEachCall) {
    // The adapter is installed before there is a plug-in. The first event is lost, the second
    // arrives, which would fail if the adapter kept the plug-in it found when it was made.
    game::EXAnalysis::Init(std::make_unique<game::EXAnalysisAdpater>());
    game::EXAnalysis::CustomEvent("before");
    QBPluginSDK::QBPluginSDKMgr::InitAnalysis("cfg");
    game::EXAnalysis::CustomEvent("after");
    EXPECT_EQ(system_->analysis->calls, Calls{"CustomEvent(after,null)"});
}

TEST(AnalyticsValueText, NumbersReadBackAsTheSameDouble) {
    using QBPluginSDK::AnalyticsValueText;
    EXPECT_EQ(AnalyticsValueText(std::int64_t{3}), "3");
    EXPECT_EQ(AnalyticsValueText(std::int64_t{-40}), "-40");
    EXPECT_EQ(AnalyticsValueText(2.5), "2.5");
    // The text is short but still reads back as the same double: 0.1 stays "0.1" and does not turn
    // into a long row of digits. Whole int64 values get no decimal point.
    EXPECT_EQ(AnalyticsValueText(0.1), "0.1");
    EXPECT_EQ(AnalyticsValueText(1e21), "1e+21");
    EXPECT_EQ(AnalyticsValueText(std::string("a")), "a");
}

// The text is read by Java's Double(String), which knows NaN and the infinities by these names.
TEST(AnalyticsValueText, NonFiniteNumbersUseJavasSpelling) {
    using QBPluginSDK::AnalyticsValueText;
    // The usual C++ spellings "nan" and "inf" would make Java's Double(String) throw a
    // NumberFormatException.
    EXPECT_EQ(AnalyticsValueText(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(AnalyticsValueText(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(AnalyticsValueText(-std::numeric_limits<double>::infinity()), "-Infinity");
}

}  // namespace
