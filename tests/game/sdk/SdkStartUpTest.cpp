// The SDK facade's start-up: the plug-in SDK with the shipped encrypted configuration, the
// adverts 0.1 s later, the channel's table, the scheduler and the back key.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "foundation/schedule/QBSchedule.h"
#include "game/GameTestWorld.h"
#include "sdk/ads/EXADSManager.h"
#include "sdk/analytics/EXAnalysis.h"
#include "sdk/analytics/IAnalysisAdapter.h"
#include "sdk/desktop/QBPluginSDKDesktop.h"
#include "sdk/facade/ChannelInfoVo.h"
#include "sdk/facade/EXPluginSDKUtil.h"
#include "sdk/facade/QbSdk.h"
#include "sdk/plugin/QBPluginSDKMgr.h"

namespace {

// The desktop SDK, recording what the game starts it with and the back key's exit road.
struct Calls {
    // Each entry is the method's name, followed by a space and the configuration text where the
    // method takes one, in call order.
    std::vector<std::string> lines;
};

// The three Init overrides record first and then forward to the desktop base, so its own start-up
// still takes place. ExiteGame only records and does not forward, which lets a test press the back
// key and carry on. The list is shared because the recorder itself is given away in a unique_ptr.
class RecordingDesktop : public QBPluginSDK::Desktop::QBPluginSDKDesktop {
  public:
    explicit RecordingDesktop(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    void InitADS(const std::string& cfg, float scale) override {
        calls_->lines.push_back("InitADS " + cfg);
        QBPluginSDKDesktop::InitADS(cfg, scale);
    }
    void InitAnalysis(const std::string& cfg) override {
        calls_->lines.push_back("InitAnalysis " + cfg);
        QBPluginSDKDesktop::InitAnalysis(cfg);
    }
    void InitOtherSDK(const std::string& cfg) override {
        calls_->lines.push_back("InitOtherSDK " + cfg);
        QBPluginSDKDesktop::InitOtherSDK(cfg);
    }
    void ExiteGame() override { calls_->lines.push_back("ExiteGame"); }

  private:
    std::shared_ptr<Calls> calls_;
};

// Reads the plain JSON from the assets-src directory beside the assets one, as the expected result
// of decryption. The file must exist, because the result is dereferenced at once.
std::string Source(const char* name) {
    return *engine::Files::ReadText(testing_support::AssetsDir().parent_path() / "assets-src" / "SDK" /
                                    (std::string(name) + ".json"));
}

bool StartsWith(const std::vector<std::string>& lines, const std::string& prefix) {
    // With a start position of 0, rfind can match only at the beginning of the line, so this is a
    // prefix test; an empty list gives false.
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0) return true;
    return false;
}

class SdkStartUp : public ::testing::Test {
  protected:
    // The adapters and the system factory are static, so each test begins by clearing the former
    // and replacing the latter. The calls member already exists here, since its default
    // initializer runs before this body.
    SdkStartUp() {
        game::EXADSManager::Init(nullptr);
        game::EXAnalysis::Init(nullptr);
        // The capture copies the shared_ptr, so each recorder the factory makes writes into the
        // list the test reads.
        game::EXPluginSDKUtil::UseSystem(
            [calls = calls] { return std::make_unique<RecordingDesktop>(calls); });
    }
    ~SdkStartUp() override {
        // Puts an empty function in place of the recording factory, so that no later test gets a
        // recorder tied to this fixture's list.
        game::EXPluginSDKUtil::UseSystem({});
        game::EXADSManager::Init(nullptr);
        game::EXAnalysis::Init(nullptr);
    }

    void AddSdk(game_test::GameTestWorld& world, bool isInitAd) {
        // The switch is spliced in as a bare JSON literal: with true the text ends in "IsInitAd":
        // true}]}]}, without quotes around the value.
        world.AddObjects(
            std::string(R"({"objects": [{"name": "QbSdk", "components": [{"type": "QbSdk", "IsInitAd": )") +
            (isInitAd ? "true" : "false") + "}]}]}");
    }

    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
};

TEST(SdkChannel, EachChannelHasItsTableAndAnyOtherTheDefault) {
    struct Case {
        const char* channel;
        const char* table;
    };
    // Two channels can share a table, as meizu does with oppo. Matching is case-sensitive, so
    // "Oppo" gets the default table, as do the empty name and "desktop".
    const Case cases[] = {
        {"appstore", "Configs/ChannelAppStoreCfg"},  {"googleplay", "Configs/ChannelGooglePlayCfg"},
        {"taptap", "Configs/ChannelTapTapCfg"},      {"oppo", "Configs/ChannelOppoCfg"},
        {"meizu", "Configs/ChannelOppoCfg"},         {"vivo", "Configs/ChannelVivoCfg"},
        {"m4399", "Configs/ChannelM4399Cfg"},        {"m233", "Configs/ChannelM233Cfg"},
        {"review", "Configs/ChannelReviewNoAdsCfg"}, {"", "Configs/ChannelDefualtCfg"},
        {"desktop", "Configs/ChannelDefualtCfg"},    {"Oppo", "Configs/ChannelDefualtCfg"},
    };
    // The channel is streamed into the failure message because all rows share this one assertion.
    for (const Case& c : cases) EXPECT_EQ(game::QbSdk::ChannelCfgPath(c.channel), c.table) << c.channel;
}

TEST(SdkChannel, EveryShippedTableLoadsWithItsRows) {
    for (const auto& entry : std::filesystem::directory_iterator(testing_support::AssetsDir() / "Configs")) {
        struct Table : Quenby::CCfg1KeyMgrTemplate<Table, int, QBChannel::ChannelInfoVo> {};
        Table table;
        // A table passes only if Init succeeds and also logs nothing, so the capture has to start
        // before Init is called.
        engine::LogCapture log;
        EXPECT_TRUE(table.Init(engine::Files::ReadText(entry.path()))) << entry.path();
        EXPECT_TRUE(log.Lines().empty()) << entry.path();
    }
}

TEST_F(SdkStartUp, WakingStartsTheSdkWithTheDecryptedAssetsAndTheAdverts0_1sLater) {
    game_test::GameTestWorld world(testing_support::AssetsDir());
    AddSdk(world, true);
    // Comparing the whole list checks three things at once: the decrypted text equals the source,
    // the other SDK starts before analysis, and InitADS has not been called yet.
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"InitOtherSDK " + Source("QBOtherSDKCfg"),
                                                      "InitAnalysis " + Source("QBAnalyticsCfg")}));
    EXPECT_NE(game::EXAnalysis::Adapter(), nullptr);
    EXPECT_NE(QBPluginSDK::QBPluginSDKMgr::QBOtherSDKPlugin(), nullptr);
    EXPECT_NE(Quenby::QBSchedule::SP(), nullptr);

    // 0.05 s is short of the 0.1 s delay; the second step brings the total to 0.15 s, which is
    // past it.
    world.StepSeconds(0.05f);
    EXPECT_EQ(game::EXADSManager::Adapter(), nullptr);
    world.StepSeconds(0.1f);
    ASSERT_NE(game::EXADSManager::Adapter(), nullptr);
    EXPECT_TRUE(StartsWith(calls->lines, "InitADS " + Source("QBADSCfg")));
}

TEST_F(SdkStartUp, AnAssetThatDoesNotDecrypt_IsLoggedAndStopsTheStartUp) {
    testing_support::TempDir root;
    // Only this asset is bad; the other two are copied intact, so the empty call list below shows
    // that one failure holds back their start-up too.
    engine::Files::WriteText(root.Path() / "QBOtherSDKCfg.bytes", "not encrypted with the key");
    std::filesystem::copy_file(testing_support::AssetsDir() / "QBADSCfg.bytes",
                               root.Path() / "QBADSCfg.bytes");
    std::filesystem::copy_file(testing_support::AssetsDir() / "QBAnalyticsCfg.bytes",
                               root.Path() / "QBAnalyticsCfg.bytes");
    game_test::GameTestWorld world(root.Path());
    AddSdk(world, true);
    // Runs well past the 0.1 s delay, so an advert start that was still scheduled would show up.
    world.StepSeconds(0.3f);
    EXPECT_TRUE(world.Log().Contains("QBOtherSDKCfg: does not decrypt with the configuration key"));
    EXPECT_TRUE(calls->lines.empty());
    EXPECT_EQ(game::EXAnalysis::Adapter(), nullptr);
    EXPECT_EQ(game::EXADSManager::Adapter(), nullptr);
}

TEST_F(SdkStartUp, MissingAssets_LeaveTheirPlugInsOffWithoutAnError) {
    // The directory stays empty: an absent asset has to be told apart from one that fails to
    // decrypt, hence the check on the log at the end.
    testing_support::TempDir root;
    game_test::GameTestWorld world(root.Path());
    AddSdk(world, true);
    world.StepSeconds(0.3f);
    EXPECT_TRUE(calls->lines.empty());
    EXPECT_EQ(QBPluginSDK::QBPluginSDKMgr::QBOtherSDKPlugin(), nullptr);
    EXPECT_EQ(game::EXADSManager::Adapter(), nullptr);
    EXPECT_FALSE(world.Log().Contains("does not decrypt"));
}

TEST_F(SdkStartUp, SchedulerAndBackKey_RunOnlyWithTheAdvertSwitch) {
    for (const bool isInitAd : {false, true}) {
        // Both passes share the fixture's list, so it is emptied to keep one pass's calls out of
        // the other's checks.
        calls->lines.clear();
        game_test::GameTestWorld world(testing_support::AssetsDir());
        AddSdk(world, isInitAd);
        int ticks = 0;
        // The counter's address serves as the handler's identity, so no separate owner object is
        // needed.
        Quenby::QBSchedule::SP()->AddScheduleEntry(
            Quenby::QBLoopHandler(&ticks, "tick", [&](float) { ++ticks; }), &ticks, false);
        world.Step(3);
        // The key is injected after the scheduler's three frames, and two more frames follow for
        // it to be handled.
        engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        world.Step(2);
        // Comparing with the switch lets one line check both passes: without adverts the counter
        // must stay at 0, with them it must have moved.
        EXPECT_EQ(ticks > 0, isInitAd) << isInitAd;
        EXPECT_EQ(StartsWith(calls->lines, "ExiteGame"), isInitAd) << isInitAd;
    }
}

}  // namespace
