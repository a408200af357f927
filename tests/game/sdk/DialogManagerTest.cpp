// The game's side of the native dialogs: the plug-in calls, the ids it hands out and the
// answers that come back by message.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/MessageQueue.h"
#include "game/GameTestWorld.h"
#include "sdk/desktop/DesktopDialogPlugin.h"
#include "sdk/facade/QBDialogManager.h"
#include "sdk/plugin/QBDialogPlugin.h"

namespace {

using game::QBDialogManager;

// What the plug-in was asked and the next id it gives. Ids start at 7, so the first dialog of a
// test is 7, the second 8, and tests can write them out.
struct PluginCalls {
    std::vector<std::string> lines;
    int nextId = 7;
};

// Stands in for the native side: a show call is written down and answered with a fresh id, while a
// dismissal is only written down. The record is shared, because the manager owns the plug-in and
// the test still has to read it.
class RecordingDialogs : public QBPluginSDK::QBDialogPlugin {
  public:
    explicit RecordingDialogs(std::shared_ptr<PluginCalls> calls) : calls_(std::move(calls)) {}
    int QBShowDialog(const std::string& title, const std::string& msg) override {
        return Record("QBShowDialog(" + title + "," + msg + ")");
    }
    int QBShowDialogClose(const std::string& title, const std::string& msg,
                          const std::string& close) override {
        return Record("QBShowDialogClose(" + title + "," + msg + "," + close + ")");
    }
    int QBShowDialogOK(const std::string& title, const std::string& msg, const std::string& ok,
                       const std::string& close) override {
        return Record("QBShowDialogOK(" + title + "," + msg + "," + ok + "," + close + ")");
    }
    void QBDissmissDialog(int id) override {
        calls_->lines.push_back("QBDissmissDialog(" + std::to_string(id) + ")");
    }

  private:
    // Returns the id before counting on, so the first call gives 7 and leaves 8 for the next.
    int Record(std::string line) {
        calls_->lines.push_back(std::move(line));
        return calls_->nextId++;
    }
    std::shared_ptr<PluginCalls> calls_;
};

class DialogManager : public ::testing::Test {
  protected:
    // The record is a member and so already exists when the constructor body passes it to the
    // plug-in.
    DialogManager() { QBDialogManager::UsePlugin(std::make_unique<RecordingDialogs>(calls)); }
    // The manager outlasts a single test, so the recorder must not stay installed in it.
    ~DialogManager() override { QBDialogManager::UsePlugin(nullptr); }

    QBDialogManager& Dialogs() { return *QBDialogManager::SP(); }
    // A handler that writes down every answer it hears.
    game::QBNativeDialog::Handler Hear() {
        // The handler holds a pointer to the fixture, so it must not be called after the test has
        // ended.
        return [this](bool b) { answers.push_back(b); };
    }

    std::shared_ptr<PluginCalls> calls = std::make_shared<PluginCalls>();
    game_test::GameTestWorld world;
    std::vector<bool> answers;
};

// Native answers are addressed to an object by name, so the name "QBDialogManager" must lead to
// the same object that SP returns.
TEST_F(DialogManager, SP_IsOneObjectNamedForTheNativeAnswers) {
    QBDialogManager* first = QBDialogManager::SP();
    EXPECT_EQ(QBDialogManager::SP(), first);
    EXPECT_EQ(engine::GameObject::Find("QBDialogManager"), first->GetGameObject());
    EXPECT_TRUE(first->_delegates.empty());
}

// Covers the three kinds of dialog in one run, with ids 7, 8 and 9. A dialog without a handler is
// kept as well, and button texts that a kind does not have stay empty.
TEST_F(DialogManager, EachShow_CallsThePlugInWithItsTextsAndKeepsTheDialogUnderItsId) {
    const auto plain = Dialogs().ShowDialog("title", "msg", Hear());
    const auto one = Dialogs().ShowDialogClose("", "No RewardedVideo!", "close", nullptr);
    const auto two = Dialogs().ShowDialogOK("t", "m", "ok", "close", Hear());
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"QBShowDialog(title,msg)",
                                                      "QBShowDialogClose(,No RewardedVideo!,close)",
                                                      "QBShowDialogOK(t,m,ok,close)"}));
    EXPECT_EQ(std::vector<int>({plain->ID, one->ID, two->ID}), std::vector<int>({7, 8, 9}));
    EXPECT_EQ(std::tuple(plain->Ok, plain->Close), std::tuple(std::string(), std::string()));
    EXPECT_EQ(std::tuple(two->Title, two->Msg, two->Ok, two->Close),
              std::tuple(std::string("t"), std::string("m"), std::string("ok"), std::string("close")));
    ASSERT_EQ(Dialogs()._delegates.size(), 3u);
    EXPECT_EQ(Dialogs()._delegates.at(8), one);
}

// The answer carries the id as text. Answering takes the dialog out of the map, so the same
// message a second time finds nothing, logs a warning and leaves the handler alone.
TEST_F(DialogManager, Submit_CallsTheHandlerOnce_AndASecondSubmitIsAnUndefinedId) {
    Dialogs().ShowDialogOK("", "leave?", "ok", "close", Hear());
    Dialogs().OnSubmit("7");
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(Dialogs()._delegates.empty());
    Dialogs().OnSubmit("7");
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Warning, "undefined id:7"));
}

// Two ways to a false answer: dialog 7 is cancelled by a message, dialog 8 is destroyed from the
// game's side, which also tells the plug-in to dismiss it. Both leave the map.
TEST_F(DialogManager, Cancel_AndDismiss_AnswerFalse) {
    Dialogs().ShowDialogClose("", "a", "close", Hear());
    const auto second = Dialogs().ShowDialogClose("", "b", "close", Hear());
    Dialogs().OnCancel("7");
    second->Destroy();
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(calls->lines.back(), "QBDissmissDialog(8)");
    EXPECT_TRUE(Dialogs()._delegates.empty());
    // The native side forgets it too; the game only logs.
    Dialogs().DissmissDialog(8);
    EXPECT_EQ(calls->lines.back(), "QBDissmissDialog(8)");
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Warning, "undefined id:8"));
}

TEST_F(DialogManager, AnswersThatAreNoRegisteredId_OnlyLog) {
    Dialogs().ShowDialogClose("", "a", "close", Hear());
    // Only the plain number of a registered dialog counts. "7 " and "07x" are not read as 7, the
    // long number does not fit an int, and "8" is a proper number with no dialog behind it. Dialog
    // 7 stays open throughout.
    for (const char* text : {"", "x7", "7 ", "07x", "99999999999999999999", "8"}) {
        Dialogs().OnSubmit(text);
        EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Warning, std::string("undefined id:") + text))
            << text;
    }
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Dialogs()._delegates.size(), 1u);
}

// The missing handler is skipped, but the entry is still found and removed, so no warning about an
// undefined id appears.
TEST_F(DialogManager, ADialogWithoutHandler_ClosesQuietly) {
    Dialogs().ShowDialogClose("", "No Permission!", "close", nullptr);
    Dialogs().OnCancel("7");
    EXPECT_TRUE(Dialogs()._delegates.empty());
    EXPECT_FALSE(world.Log().Contains("undefined id:"));
}

// The desktop's own dialogs answer like a phone's: a message to "QBDialogManager", next frame.
TEST(DesktopDialogAnswers, ArriveAsAMessageInTheNextFrame) {
    // The desktop dialogs are static and outlive a test, so any that are still open are cleared
    // first.
    QBPluginSDK::Desktop::DesktopDialogPlugin::CloseAll();
    game_test::GameTestWorld world;
    std::vector<bool> answers;
    const auto dialog = QBDialogManager::SP()->ShowDialogOK("", "leave?", "ok", "close",
                                                            [&](bool b) { answers.push_back(b); });
    QBPluginSDK::Desktop::DesktopDialogPlugin::Answer(dialog->ID, true);
    // The answer is only queued at this point; the handler runs when the next frame delivers it.
    EXPECT_TRUE(answers.empty());
    world.Step();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(QBPluginSDK::Desktop::DesktopDialogPlugin::Top());
}

}  // namespace
