// The static ads facade, the adapter in front of the ads manager, and the language codes.
#include <gtest/gtest.h>

#include "../AdsFixture.h"
#include "engine/platform/Platform.h"
#include "sdk/ads/EXADSManager.h"
#include "sdk/ads/EXHelpUtils.h"
#include "sdk/ads/QBAdsManager.h"
#include "sdk/ads/QBAdsToEXAdsAdpater.h"
#include "sdk/ads/QBAdsUnit.h"

namespace {

using Calls = std::vector<std::string>;

// Checks the static ads facade, first without an adapter, then with one that is not initialised,
// then with one that is. Calls go from the facade to the installed adapter, on to the shared ads
// manager and its units, and end in the recording plug-in. Adapter, manager singleton, advert ids
// and language override are all static state that outlives a test, so they are put back both
// before and after. The results are plain ints: the shows answer 0 without an adapter, 5 before
// Init, and otherwise the unit's code.
class AdsAdapter : public sdk_test::AdsFixture {
  protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // A fresh manager is needed because units left from an earlier test would make the unit
        // counts and lookups below wrong.
        game::QBAdsManager::ResetSP();
        game::EXADSManager::Init(nullptr);
        ResetIds();
    }
    void TearDown() override {
        // The adapter is taken out and the ids are restored before the base fixture takes down
        // what they work on.
        game::EXADSManager::Init(nullptr);
        ResetIds();
        engine::Platform::SetLanguageOverride("");
        AdsFixture::TearDown();
    }
    // Init may rewrite these ids with a suffix, and as statics they would carry it into the next
    // test.
    static void ResetIds() {
        game::EXADSManager::BannerAdsID = "banner";
        game::EXADSManager::RectAdsID = "rect";
        game::EXADSManager::InterstitialAdsID = "interstitial";
        game::EXADSManager::RewardedvideoAdsID = "rewardedvideo";
    }
    static game::QBAdsToEXAdsAdpater& InstallAdapter() {
        auto adapter = std::make_unique<game::QBAdsToEXAdsAdpater>();
        // The reference is taken before the move, because the facade owns the adapter afterwards.
        // It is good until the next EXADSManager::Init replaces that adapter.
        game::QBAdsToEXAdsAdpater& installed = *adapter;
        game::EXADSManager::Init(std::move(adapter));
        return installed;
    }
};

TEST_F(AdsAdapter, WithoutAdapter_ShowsAnswerNoneAndQuestionsFalse) {
    EXPECT_EQ(game::EXADSManager::ShowRewardedVideo(), 0);
    EXPECT_EQ(game::EXADSManager::ShowInterstitial(), 0);
    EXPECT_FALSE(game::EXADSManager::AdsIsReady("rewardedvideo"));
    EXPECT_FALSE(game::EXADSManager::AdsIsPermission("rewardedvideo"));
    // The banner calls return nothing, so the check is simply that they pass without an adapter.
    game::EXADSManager::ShowBanner("banner");
    game::EXADSManager::HideBanner("banner");
}

TEST_F(AdsAdapter, UninitialisedAdapter_ShowsAnswerErrorAndTouchesNothing) {
    InstallAdapter();
    EXPECT_EQ(game::EXADSManager::ShowInterstitial(), 5);
    EXPECT_EQ(game::EXADSManager::ShowRewardedVideo(), 5);
    EXPECT_FALSE(game::EXADSManager::AdsIsReady("rewardedvideo"));
    EXPECT_FALSE(game::EXADSManager::AdsIsPermission("rewardedvideo"));
    game::EXADSManager::ShowBanner("banner");
    // No plug-in was ever made, so the early calls did not start the ads system by the back door,
    // and the manager has no units.
    EXPECT_EQ(system_->ads, nullptr);
    EXPECT_EQ(game::QBAdsManager::SP().UnitCount(), 0u);
}

TEST_F(AdsAdapter, Init_BuildsTheFourUnitsOnce) {
    game::QBAdsToEXAdsAdpater& adapter = InstallAdapter();
    adapter.Init("ads config", 0.25f);
    EXPECT_EQ(system_->adsConfig, "ads config");
    EXPECT_FLOAT_EQ(system_->scaleFactor, 0.25f);
    const Calls created = Ads().Take();
    EXPECT_EQ(created, (Calls{"Create(banner)", "LoadAds(banner)", "Create(rect)", "LoadAds(rect)",
                              "Create(interstitial)", "LoadAds(interstitial)", "Create(rewardedvideo)",
                              "LoadAds(rewardedvideo)"}));

    // A second Init is ignored as a whole: the first config stays, and no unit is created or
    // loaded again.
    adapter.Init("other config", 1.0f);
    EXPECT_EQ(system_->adsConfig, "ads config");
    EXPECT_EQ(Ads().Take(), Calls{});
    EXPECT_EQ(game::QBAdsManager::SP().UnitCount(), 4u);
    ASSERT_NE(game::QBAdsManager::SP().FindUnit("rewardedvideo"), nullptr);
    EXPECT_TRUE(game::QBAdsManager::SP().FindUnit("rewardedvideo")->IsRewardedVideoAds());
    EXPECT_FLOAT_EQ(game::QBAdsManager::SP().FindUnit("interstitial")->ReLoadTime(), 45.0f);
}

TEST_F(AdsAdapter, AfterInit_TheFacadeReachesTheUnits) {
    InstallAdapter().Init("cfg", 1.0f);
    // Drops the Create and LoadAds calls of Init so that the final list holds only what the facade
    // asked for.
    Ads().Take();
    // Nothing is loaded or permitted yet, so the interstitial answers 3 (NoReady) and the rewarded
    // video 2 (NoPermission), because it asks for permission first. Once the flags are set, both
    // answer 4 (OK).
    EXPECT_EQ(game::EXADSManager::ShowInterstitial(), 3);
    EXPECT_EQ(game::EXADSManager::ShowRewardedVideo(), 2);
    Ads().permission["rewardedvideo"] = true;
    Ads().ready["rewardedvideo"] = true;
    Ads().ready["interstitial"] = true;
    EXPECT_TRUE(game::EXADSManager::AdsIsPermission("rewardedvideo"));
    EXPECT_TRUE(game::EXADSManager::AdsIsReady("rewardedvideo"));
    EXPECT_EQ(game::EXADSManager::ShowRewardedVideo(), 4);
    EXPECT_EQ(game::EXADSManager::ShowInterstitial(), 4);
    game::EXADSManager::ShowBanner(game::EXADSManager::BannerAdsID);
    game::EXADSManager::ForceUpdatePosition(game::EXADSManager::RectAdsID, 5, 6);
    game::EXADSManager::HideBanner(game::EXADSManager::BannerAdsID);
    game::EXADSManager::PreLoadInterstitial();
    game::EXADSManager::PreLoadRewardedVideo();
    // The two refused shows left no call behind, and neither did the two preloads, as the units
    // load by themselves.
    EXPECT_EQ(Ads().Take(), (Calls{"ShowAds(rewardedvideo)", "ShowAds(interstitial)", "ShowAds(banner)",
                                   "ForceUpdatePosition(rect,5,6)", "HideAds(banner)"}));
}

TEST_F(AdsAdapter, ChineseUnits_OnASimplifiedChineseDevice_AddTheSuffixForGood) {
    engine::Platform::SetLanguageOverride("ChineseSimplified");
    InstallAdapter().Init("cfg", 1.0f, true);
    for (const char* id : {"banner-zh", "rect-zh", "interstitial-zh", "rewardedvideo-zh"})
        EXPECT_NE(game::QBAdsManager::SP().FindUnit(id), nullptr) << id;
    // The suffixed units replace the plain ones instead of joining them. The facade's ids change
    // along with them, so callers that read BannerAdsID keep finding the right unit.
    EXPECT_EQ(game::QBAdsManager::SP().FindUnit("banner"), nullptr);
    EXPECT_EQ(game::EXADSManager::BannerAdsID, "banner-zh");
    EXPECT_EQ(game::EXADSManager::RectAdsID, "rect-zh");
    EXPECT_EQ(game::EXADSManager::InterstitialAdsID, "interstitial-zh");
    EXPECT_EQ(game::EXADSManager::RewardedvideoAdsID, "rewardedvideo-zh");
}

TEST_F(AdsAdapter, ChineseUnits_KeepThePlainIdsOtherwise) {
    struct Case {
        const char* language;
        bool isZhAds;
    };
    // The suffix needs both Simplified Chinese and the flag. The first two cases have the flag but
    // another language, the third has the language without the flag.
    for (const Case c :
         {Case{"ChineseTraditional", true}, Case{"Japanese", true}, Case{"ChineseSimplified", false}}) {
        // An adapter builds its units once and the manager is shared, so each case needs a new
        // manager and a new adapter.
        game::QBAdsManager::ResetSP();
        engine::Platform::SetLanguageOverride(c.language);
        InstallAdapter().Init("cfg", 1.0f, c.isZhAds);
        EXPECT_EQ(game::EXADSManager::BannerAdsID, "banner") << c.language;
        EXPECT_NE(game::QBAdsManager::SP().FindUnit("rewardedvideo"), nullptr) << c.language;
    }
}

TEST(EXHelpUtils, SystemLanguage_ShortCodePerDeviceLanguage) {
    // Both language names and locale names such as zh_TW are understood. A language without a code
    // of its own, like French, falls back to "en", and Chinese without a variant counts as
    // simplified.
    const std::pair<const char*, const char*> cases[] = {
        {"ChineseSimplified", "zh-cn"},
        {"Chinese", "zh-cn"},
        {"ChineseTraditional", "zh-hk"},
        {"Japanese", "jp"},
        {"ja_JP.UTF-8", "jp"},
        {"Korean", "ko"},
        {"English", "en"},
        {"French", "en"},
        {"zh_TW", "zh-hk"},
    };
    for (const auto& [language, code] : cases) {
        engine::Platform::SetLanguageOverride(language);
        EXPECT_EQ(game::EXHelpUtils::SystemLanguage(), code) << language;
    }
    engine::Platform::SetLanguageOverride("");
}

}  // namespace
