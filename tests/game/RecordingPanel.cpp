/*
 * Writes each stack callback as object name plus method, such as "Top_Panel.OnExit", into one
 * static list that lives across tests, so a test has to clear it before comparing calls.
 */
#include "RecordingPanel.h"

#include "engine/reflect/Register.h"

namespace game_test {

TB_REGISTER(RecordingPanel, game::BasePanel) {}

std::vector<std::string>& RecordingPanel::Calls() {
    static std::vector<std::string> calls;
    return calls;
}

void RecordingPanel::OnEnter() {
    Calls().push_back(Name() + ".OnEnter");
    ShowByCanvasGroup();
}
void RecordingPanel::OnPause() {
    Calls().push_back(Name() + ".OnPause");
}
void RecordingPanel::OnResume() {
    Calls().push_back(Name() + ".OnResume");
}
void RecordingPanel::OnExit() {
    Calls().push_back(Name() + ".OnExit");
    HideByCanvasGroup();
}

}  // namespace game_test
