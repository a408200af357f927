// The desktop's native dialogs drawn as an in-game modal, and the back key's exit question.
#include <gtest/gtest.h>

#include <vector>

#include "AdsOverlayFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "sdk/desktop/DesktopDialogOverlay.h"
#include "sdk/desktop/DesktopDialogPlugin.h"
#include "sdk/plugin/QBPluginSDKMgr.h"

namespace sdk_test {

// Stands in for the game's dialog manager: the scene object the answers are sent to.
class DialogAnswerSink : public engine::Component {
    TB_COMPONENT(DialogAnswerSink)
  public:
    // Grows for the whole test and is not cleared, so comparisons must list each answer since the
    // start.
    std::vector<std::string> heard;
    void OnSubmit(std::string id) { heard.push_back("OnSubmit " + id); }
    void OnCancel(std::string id) { heard.push_back("OnCancel " + id); }
};

// Registers the handlers by name. No test calls them directly; the answers reach them as messages
// to the object that carries this component.
TB_REGISTER(DialogAnswerSink, engine::Component) {
    r.Method("OnSubmit", &DialogAnswerSink::OnSubmit);
    r.Method("OnCancel", &DialogAnswerSink::OnCancel);
}

}  // namespace sdk_test

namespace {

using QBPluginSDK::Desktop::DesktopDialogOverlay;
using QBPluginSDK::Desktop::DesktopDialogPlugin;

// The fixture f is declared first, so the scene and the SDK are ready when the constructor body
// runs and still exist during the destructor body.
class DesktopDialogs : public ::testing::Test {
  protected:
    DesktopDialogs() {
        // Open dialogs and the quit request are static state that outlives a test. A leftover of
        // either would spoil checks on Top or QuitRequested, so both are cleared here and again in
        // the destructor.
        DesktopDialogPlugin::CloseAll();
        engine::Platform::CancelQuit();
        DesktopDialogOverlay::Install();
        // The object's name matters: it is how the answers find their receiver.
        sink = engine::GameObject::Create("QBDialogManager")->AddComponent<sdk_test::DialogAnswerSink>();
        f.Step();
    }
    ~DesktopDialogs() override {
        DesktopDialogPlugin::CloseAll();
        engine::Platform::CancelQuit();
        // The language test leaves another language set, while the back key test expects the
        // English words Quit and Cancel.
        engine::Platform::SetLanguageOverride("English");
    }

    // The answers the game's dialog manager has heard, "OnSubmit 3".
    std::vector<std::string> Posted() {
        // Messages arrive in the frame after they were sent.
        f.Step();
        // Returns a copy of the whole history, not just what is new since the last call.
        return sink->heard;
    }

    // The words of a part of the card ("Msg", "Ok"), empty when it is hidden.
    static std::string DialogText(const std::string& part) {
        engine::GameObject* text = engine::Input::FindByPath("QBDialogOverlay/Dialog/Card/" + part + "/Text");
        const engine::Text* words = text ? text->GetComponent<engine::Text>() : nullptr;
        return words ? words->text : std::string();
    }

    sdk_test::AdsOverlayFixture f;
    DesktopDialogPlugin dialogs;
    sdk_test::DialogAnswerSink* sink = nullptr;
};

// Each answer carries the id returned when its dialog was shown. Using Ok on the first and Close
// on the second shows that the method and the id both follow the right dialog.
TEST_F(DesktopDialogs, OkAndClose_AnswerTheGameBySubmitAndCancel) {
    const int first = dialogs.QBShowDialogOK("", "leave?", "Ok", "Close");
    f.Step();
    EXPECT_EQ(DialogText("Msg"), "leave?");
    EXPECT_EQ(DialogText("Ok"), "Ok");
    EXPECT_EQ(DialogText("Close"), "Close");
    // The two frames of the tap close the first dialog before the second one is shown.
    ASSERT_TRUE(f.TapOn("QBDialogOverlay/Dialog/Card/Ok"));
    const int second = dialogs.QBShowDialogOK("", "again?", "Ok", "Close");
    f.Step();
    ASSERT_TRUE(f.TapOn("QBDialogOverlay/Dialog/Card/Close"));
    f.Step();
    EXPECT_EQ(Posted(), (std::vector<std::string>{"OnSubmit " + std::to_string(first),
                                                  "OnCancel " + std::to_string(second)}));
    EXPECT_FALSE(DesktopDialogPlugin::Top());
    EXPECT_EQ(engine::Input::FindByPath("QBDialogOverlay/Dialog"), nullptr);
}

// The game's button lies outside the card, so one tap checks two things: the click doesn't reach
// the game, and a dialog that has a button stays open.
TEST_F(DesktopDialogs, AnOpenDialog_BlocksTheGameBelow) {
    dialogs.QBShowDialogClose("", "No RewardedVideo!", "close");
    f.Step();
    f.Tap(f.GameButtonCentre());
    EXPECT_EQ(f.gameClicks, 0);
    // Beside the card of a dialog with a button nothing closes.
    EXPECT_TRUE(DesktopDialogPlugin::Top());
    EXPECT_TRUE(Posted().empty());
    ASSERT_TRUE(f.TapOn("QBDialogOverlay/Dialog/Card/Close"));
    // The same tap now counts, which shows that it was the dialog that held it back before.
    f.Tap(f.GameButtonCentre());
    EXPECT_EQ(f.gameClicks, 1);
}

// With neither button present, a tap outside the card is the way out and is reported as OnCancel
// with the dialog's id. That tap is used up by the dialog, so the game's click count stays at 0.
TEST_F(DesktopDialogs, ADialogWithoutButtons_IsCancelledByATapBesideIt) {
    const int id = dialogs.QBShowDialog("title", "msg");
    f.Step();
    EXPECT_EQ(engine::Input::FindByPath("QBDialogOverlay/Dialog/Card/Ok"), nullptr);
    EXPECT_EQ(engine::Input::FindByPath("QBDialogOverlay/Dialog/Card/Close"), nullptr);
    f.Tap(f.GameButtonCentre());
    EXPECT_EQ(f.gameClicks, 0);
    EXPECT_EQ(Posted(), std::vector<std::string>{"OnCancel " + std::to_string(id)});
}

TEST_F(DesktopDialogs, Dismissed_ClosesWithoutAnAnswer) {
    const int id = dialogs.QBShowDialogClose("", "msg", "close");
    // Dismissed before any frame has run, so the dialog goes away without having been stepped
    // once.
    dialogs.QBDissmissDialog(id);
    f.Step();
    EXPECT_FALSE(DesktopDialogPlugin::Top());
    // Posted runs another frame first, so an answer sent late would still be caught.
    EXPECT_TRUE(Posted().empty());
}

// Two requests in a row must leave a single question. The check is indirect: after one tap on
// Close, Top is empty, which it would not be if a second question were waiting. Cancelling must
// also leave the way open for a later request to ask again.
TEST_F(DesktopDialogs, BackKey_AsksOnce_CancelKeepsPlaying_ConfirmEndsTheRun) {
    QBPluginSDK::QBPluginSDKMgr::ExiteGame();
    QBPluginSDK::QBPluginSDKMgr::ExiteGame();
    f.Step();
    // A question that was never raised makes Top false, and the assertion then stops the test
    // before its fields are read.
    const auto question = DesktopDialogPlugin::Top();
    ASSERT_TRUE(question);
    EXPECT_EQ(std::tuple(question->ok, question->close),
              std::tuple(std::string("Quit"), std::string("Cancel")));
    ASSERT_TRUE(f.TapOn("QBDialogOverlay/Dialog/Card/Close"));
    EXPECT_FALSE(DesktopDialogPlugin::Top());
    EXPECT_FALSE(engine::Platform::QuitRequested());

    QBPluginSDK::QBPluginSDKMgr::ExiteGame();
    f.Step();
    ASSERT_TRUE(f.TapOn("QBDialogOverlay/Dialog/Card/Ok"));
    // Only the request is checked; the destructor withdraws it so that it doesn't carry over into
    // the next test.
    EXPECT_TRUE(engine::Platform::QuitRequested());
    // The exit question is the SDK's own: the game's dialog manager hears nothing of it.
    EXPECT_TRUE(Posted().empty());
}

// The words are chosen when the question is raised, so the language is set before ExiteGame. No
// frame is stepped, because Top gives the question itself and not its drawn card.
TEST_F(DesktopDialogs, TheExitQuestion_SpeaksTheDeviceLanguage) {
    struct Case {
        const char* language;
        const char* ok;
    };
    for (const Case& c : {Case{"ChineseSimplified", "退出"}, Case{"ChineseTraditional", "退出"},
                          Case{"Japanese", "終了"}, Case{"Korean", "종료"}, Case{"French", "Quit"}}) {
        engine::Platform::SetLanguageOverride(c.language);
        QBPluginSDK::QBPluginSDKMgr::ExiteGame();
        const auto question = DesktopDialogPlugin::Top();
        ASSERT_TRUE(question) << c.language;
        EXPECT_EQ(question->ok, c.ok) << c.language;
        // Closes the question before the next round. While one is open, another ExiteGame adds
        // none, and the next language would be compared with the old words.
        DesktopDialogPlugin::Answer(question->id, false);
    }
}

}  // namespace
