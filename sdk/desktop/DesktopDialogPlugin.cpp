/*
 * Keeps the open dialogs as a stack shared by the whole process, with an answer callback for each.
 * Every way of showing a dialog ends in Open, which numbers it and puts it on top; the overlay
 * reads Top and reports the choice through Answer. Dismissing or closing all removes entries
 * without calling their callbacks.
 */
#include "sdk/desktop/DesktopDialogPlugin.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/MessageQueue.h"

namespace QBPluginSDK::Desktop {
namespace {

struct OpenDialog {
    DesktopDialog texts;
    std::function<void(bool)> answer;
};

struct Dialogs {
    std::vector<OpenDialog> open;
    // Counts on through CloseAll, so a late answer to a dialog from before cannot hit a newer one.
    int nextId = 1;
};

Dialogs& State() {
    static Dialogs dialogs;
    return dialogs;
}

// Gives end() for an id that is not open. The iterator is valid only until the stack next changes.
std::vector<OpenDialog>::iterator Find(int id) {
    std::vector<OpenDialog>& open = State().open;
    return std::find_if(open.begin(), open.end(), [id](const OpenDialog& d) { return d.texts.id == id; });
}

// The game's dialogs answer through the message queue, as the phone's plug-in does.
std::function<void(bool)> AnswerByMessage(int id) {
    return [id](bool submit) {
        engine::MessageQueue::Post(DesktopDialogPlugin::kAnswerObject, submit ? "OnSubmit" : "OnCancel",
                                   std::to_string(id));
    };
}

}  // namespace

// The id is set before the default answer is made, because that answer carries it; any id passed
// in is overwritten. It is returned from the stored entry, as `texts` has been moved from by then.
int DesktopDialogPlugin::Open(DesktopDialog texts, std::function<void(bool)> answer) {
    Dialogs& state = State();
    texts.id = state.nextId++;
    engine::Log::Info("desktop dialog " + std::to_string(texts.id) + " shown: " + texts.msg);
    if (!answer) answer = AnswerByMessage(texts.id);
    state.open.push_back({std::move(texts), std::move(answer)});
    return state.open.back().texts.id;
}

int DesktopDialogPlugin::QBShowDialog(const std::string& title, const std::string& msg) {
    return Open({.title = title, .msg = msg, .ok = "", .close = ""}, {});
}

int DesktopDialogPlugin::QBShowDialogClose(const std::string& title, const std::string& msg,
                                           const std::string& close) {
    return Open({.title = title, .msg = msg, .ok = "", .close = close}, {});
}

int DesktopDialogPlugin::QBShowDialogOK(const std::string& title, const std::string& msg,
                                        const std::string& ok, const std::string& close) {
    return Open({.title = title, .msg = msg, .ok = ok, .close = close}, {});
}

void DesktopDialogPlugin::QBDissmissDialog(int id) {
    auto it = Find(id);
    if (it == State().open.end()) return;
    State().open.erase(it);
    engine::Log::Info("desktop dialog " + std::to_string(id) + " dismissed by the game");
}

int DesktopDialogPlugin::ShowOwn(DesktopDialog texts, std::function<void(bool)> answer) {
    // Without a callback of its own it would answer the game, which never asked.
    if (!answer) answer = [](bool) {};
    return Open(std::move(texts), std::move(answer));
}

// Returns a copy, so the caller may keep it while the stack changes.
std::optional<DesktopDialog> DesktopDialogPlugin::Top() {
    const std::vector<OpenDialog>& open = State().open;
    if (open.empty()) return std::nullopt;
    return open.back().texts;
}

bool DesktopDialogPlugin::IsOpen(int id) {
    return Find(id) != State().open.end();
}

// Works for any open dialog, not just the top one. The entry is gone before the callback runs, so
// a repeated answer to the same id does nothing.
void DesktopDialogPlugin::Answer(int id, bool submit) {
    auto it = Find(id);
    if (it == State().open.end()) return;
    // Taken out first: the answer may open another dialog.
    std::function<void(bool)> answer = std::move(it->answer);
    State().open.erase(it);
    engine::Log::Info("desktop dialog " + std::to_string(id) + (submit ? " confirmed" : " cancelled"));
    answer(submit);
}

void DesktopDialogPlugin::CloseAll() {
    State().open.clear();
}

}  // namespace QBPluginSDK::Desktop
