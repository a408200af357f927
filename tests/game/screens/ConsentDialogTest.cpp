// The consent dialog of the shipped main scene: a first launch asks, refusing keeps asking,
// accepting is stored and told to the SDK once; a later launch tells the SDK 0.1 s after the
// start, and the documents can be read again without accept and refuse.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <utility>

#include "ScreensFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Text.h"
#include "sdk/facade/EXPluginSDKUtil.h"
#include "sdk/plugin/QBPluginSDKMgr.h"
#include "sdk/plugin/QBSystem.h"
#include "ui/UserXY.h"

namespace screens_test {
namespace {

using game::UserXY;

// Counts the SDK's consent calls.
class ConsentSystem : public QBPluginSDK::QBSystem {
  public:
    // The factory gives the system away as a unique_ptr, so the count sits in shared storage where
    // the test can still read it.
    explicit ConsentSystem(std::shared_ptr<std::atomic<int>> agreed) : agreed_(std::move(agreed)) {}
    void InitADS(const std::string&, float) override {}
    void InitAnalysis(const std::string&) override {}
    void InitOtherSDK(const std::string&) override {}
    void InitQBPluginListener() override {}
    void AgreeUserAgreement() override { ++*agreed_; }
    std::string ChannelName() override { return "test"; }
    std::shared_ptr<QBPluginSDK::QBADSPlugin> QBADSPlugin() override { return nullptr; }
    std::shared_ptr<QBPluginSDK::QBAnalysisPlugin> QBAnalysisPlugin() override { return nullptr; }
    std::shared_ptr<QBPluginSDK::QBOtherSDKPlugin> QBOtherSDKPlugin() override { return nullptr; }

  private:
    std::shared_ptr<std::atomic<int>> agreed_;
};

// A test runs as a later launch unless it deletes the stored key before Start, so whether a case
// calls FirstLaunch or plain Start decides which behaviour it sees.
class ConsentDialog : public ::testing::Test {
  protected:
    // The counting system has to be registered before Start, which the tests call later. The two
    // UserXY flags are static and would carry over from an earlier test in the same process, hence
    // the reset.
    ConsentDialog() {
        game::EXPluginSDKUtil::UseSystem(
            [agreed = agreed] { return std::make_unique<ConsentSystem>(agreed); });
        UserXY::init_QBPluginSDK = false;
        UserXY::isPrivacyShown = false;
    }

    // A first launch: no acceptance stored.
    void FirstLaunch() {
        // The key goes before Start because the launch depends on it; 0.2 s then carries the test
        // past the 0.1 s opening delay.
        engine::SettingsStore::DeleteKey(UserXY::kAcceptUserAgreementKey);
        fixture.Start();
        fixture.StepSeconds(0.2f);
    }
    // The switch button's label.
    std::string Label() const {
        // The label names the document a tap would bring up, not the one shown. It is read from
        // the button's first child, so the order of the children matters.
        const engine::GameObject* button = fixture.Object("Change_Bt");
        return button->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Text>()->text;
    }
    void TapClose() { fixture.Tap("XieYi_Panel/Close_Bt"); }

    ScreensFixture fixture;
    // The factory lambda and the system hold their own shares, so the counter can outlive this
    // member, which is destroyed before fixture.
    std::shared_ptr<std::atomic<int>> agreed = std::make_shared<std::atomic<int>>(0);
};

TEST_F(ConsentDialog, FirstLaunch_ShowsTheUserAgreementWithAcceptAndRefuse_TheSwitchShowsThePolicy) {
    // FirstLaunch is not used, as it would already step past the delay and miss the hidden state.
    engine::SettingsStore::DeleteKey(UserXY::kAcceptUserAgreementKey);
    fixture.Start();
    // Hidden at the start; it opens 0.1 s later.
    EXPECT_FALSE(fixture.Active("XieYi_Panel"));
    fixture.StepSeconds(0.2f);
    ASSERT_TRUE(fixture.Active("XieYi_Panel"));
    EXPECT_TRUE(fixture.Active("UserAgreement"));
    EXPECT_FALSE(fixture.Active("PrivacyPolicy"));
    EXPECT_TRUE(fixture.Active("Accept_Bt"));
    EXPECT_TRUE(fixture.Active("Refuse_Bt"));
    EXPECT_FALSE(fixture.Active("Tishi"));
    EXPECT_EQ(Label(), "点击查看隐私协议");

    fixture.Tap("Change_Bt");
    EXPECT_FALSE(fixture.Active("UserAgreement"));
    EXPECT_TRUE(fixture.Active("PrivacyPolicy"));
    EXPECT_EQ(Label(), "点击查看用户协议");
    fixture.Tap("Change_Bt");
    EXPECT_TRUE(fixture.Active("UserAgreement"));
    EXPECT_EQ(Label(), "点击查看隐私协议");
    // Looking at both documents must not count as consent.
    EXPECT_EQ(*agreed, 0);
}

TEST_F(ConsentDialog, TheDocumentsAreInTheDeviceLanguage) {
    FirstLaunch();
    const std::string agreement = fixture.Object("UserAgreement")->GetComponent<engine::Text>()->text;
    // rfind with position 0 can only match at the very start, so a result of 0 means the text
    // begins with that title; otherwise it returns npos.
    EXPECT_EQ(agreement.rfind("User Agreement", 0), 0u) << agreement;
    EXPECT_EQ(fixture.Object("PrivacyPolicy")->GetComponent<engine::Text>()->text.rfind("Privacy Policy", 0),
              0u);
}

TEST_F(ConsentDialog, Refuse_ShowsTheNoticeAndKeepsTheDialog_CloseDoesNothing) {
    FirstLaunch();
    fixture.Tap("Refuse_Bt");
    EXPECT_TRUE(fixture.Active("Tishi"));
    EXPECT_TRUE(fixture.Active("XieYi_Panel"));
    const engine::Animator* notice = fixture.Object("Tishi")->GetComponent<engine::Animator>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->CurrentState(), "Pop");

    TapClose();
    EXPECT_TRUE(fixture.Active("XieYi_Panel"));
    // The dim takes the tap meant for the start button: the game waits on the dialog.
    fixture.Tap("Start_Bt");
    EXPECT_EQ(fixture.StackNames().back(), "Home_Panel");
    // Refusal stores nothing, so the next launch finds no key and asks again.
    EXPECT_FALSE(engine::SettingsStore::HasKey(UserXY::kAcceptUserAgreementKey));
    EXPECT_EQ(*agreed, 0);
}

TEST_F(ConsentDialog, Accept_StoresTheKey_ClosesTheDialog_AndTellsTheSdkOnce) {
    FirstLaunch();
    fixture.Tap("Accept_Bt");
    EXPECT_FALSE(fixture.Active("XieYi_Panel"));
    EXPECT_EQ(engine::SettingsStore::GetInt(UserXY::kAcceptUserAgreementKey), 1);
    EXPECT_EQ(*agreed, 1);
    // A full second covers the 0.1 s after which a later launch reports consent, so an extra,
    // delayed call would show up here.
    fixture.StepSeconds(1.0f);
    EXPECT_EQ(*agreed, 1);
    fixture.Tap("Start_Bt");
    EXPECT_EQ(fixture.StackNames().back(), "Level_Panel");
}

TEST_F(ConsentDialog, SecondLaunch_NoDialog_TheSdkIsToldATenthOfASecondAfterTheStart) {
    fixture.Start();
    EXPECT_EQ(*agreed, 0);
    // The checks at 0.05 s and 0.15 s bracket the 0.1 s delay; the last second shows that the call
    // does not repeat.
    fixture.StepSeconds(0.05f);
    EXPECT_EQ(*agreed, 0);
    fixture.StepSeconds(0.1f);
    EXPECT_EQ(*agreed, 1);
    EXPECT_FALSE(fixture.Active("XieYi_Panel"));
    fixture.StepSeconds(1.0f);
    EXPECT_EQ(*agreed, 1);
}

TEST_F(ConsentDialog, AfterAcceptance_Click2ShowsThePolicyToReadOnly_AndCloseHidesIt) {
    fixture.Start();
    fixture.StepSeconds(0.2f);
    // The component sits on XieYi, while XieYi_Panel is the part that opens and closes.
    UserXY* dialog = fixture.Object("XieYi")->GetComponent<UserXY>();
    ASSERT_NE(dialog, nullptr);
    dialog->Click(2);
    fixture.Step();
    EXPECT_TRUE(fixture.Active("XieYi_Panel"));
    EXPECT_TRUE(fixture.Active("PrivacyPolicy"));
    EXPECT_FALSE(fixture.Active("UserAgreement"));
    EXPECT_FALSE(fixture.Active("Accept_Bt"));
    EXPECT_FALSE(fixture.Active("Refuse_Bt"));
    EXPECT_EQ(Label(), "点击查看用户协议");
    TapClose();
    EXPECT_FALSE(fixture.Active("XieYi_Panel"));

    dialog->Click(1);
    fixture.Step();
    EXPECT_TRUE(fixture.Active("UserAgreement"));
    EXPECT_FALSE(fixture.Active("PrivacyPolicy"));
    // Another id keeps the document shown.
    dialog->Click(7);
    fixture.Step();
    EXPECT_TRUE(fixture.Active("UserAgreement"));
    // The one call came from the start, within the first 0.2 s; reopening the documents adds none.
    EXPECT_EQ(*agreed, 1);
}

TEST_F(ConsentDialog, ThePendingDialogOpenedByClickKeepsAcceptAndRefuse) {
    FirstLaunch();
    // Click(2) only swaps the document here. While consent is pending the two buttons stay and
    // Close has no effect, unlike the read-only opening after acceptance.
    fixture.Object("XieYi")->GetComponent<UserXY>()->Click(2);
    fixture.Step();
    EXPECT_TRUE(fixture.Active("PrivacyPolicy"));
    EXPECT_TRUE(fixture.Active("Accept_Bt"));
    EXPECT_TRUE(fixture.Active("Refuse_Bt"));
    TapClose();
    EXPECT_TRUE(fixture.Active("XieYi_Panel"));
}

TEST_F(ConsentDialog, WithTheFeatureOff_NoDialogAndNoSdkCall) {
    engine::SettingsStore::DeleteKey(UserXY::kAcceptUserAgreementKey);
    fixture.Start();
    // Switched off straight after Start, before the 0.1 s have passed. No frame is stepped in this
    // test: delayStart, Click and Close are called directly and the flags read at once.
    fixture.Object("XieYi")->SetActive(false);
    UserXY* dialog = fixture.Object("XieYi")->GetComponent<UserXY>();
    dialog->delayStart();
    EXPECT_FALSE(fixture.Object("XieYi_Panel")->ActiveSelf());
    EXPECT_EQ(*agreed, 0);
    // Without the feature nothing is pending: the documents open to read only.
    dialog->Click(1);
    EXPECT_TRUE(fixture.Object("XieYi_Panel")->ActiveSelf());
    EXPECT_FALSE(fixture.Object("Accept_Bt")->ActiveSelf());
    dialog->Close(0);
    EXPECT_FALSE(fixture.Object("XieYi_Panel")->ActiveSelf());
}

TEST(HomeDocumentLinks, EachLinkShowsItsDocumentOverTheMask_TheMaskHidesBoth) {
    ScreensFixture fixture;
    // The acceptance key is left alone, so no consent dialog lies over the home screen to take the
    // taps.
    fixture.Start();
    fixture.StepSeconds(0.2f);
    const std::pair<const char*, const char*> links[] = {{"XieYiLinks/XiYi_Bt", "XiYi_Img"},
                                                         {"XieYiLinks/ZhengCe_Bt", "ZhengCe_Img"}};
    for (const auto& [link, document] : links) {
        SCOPED_TRACE(link);
        fixture.Tap(link);
        EXPECT_TRUE(fixture.Active("Mask_Bt"));
        EXPECT_TRUE(fixture.Active(document));
        // Two bools differ only when exactly one is true, so together with the check above this
        // proves that the other document is hidden.
        EXPECT_NE(fixture.Active("XiYi_Img"), fixture.Active("ZhengCe_Img"));
        fixture.Tap("Mask_Bt");
        EXPECT_FALSE(fixture.Active("Mask_Bt"));
        EXPECT_FALSE(fixture.Active("XiYi_Img"));
        EXPECT_FALSE(fixture.Active("ZhengCe_Img"));
    }
}

}  // namespace
}  // namespace screens_test
