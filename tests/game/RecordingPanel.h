// A panel that records its stack callbacks ("Top_Panel.OnEnter") into one shared list, and
// uses the standard panel visibility.
#pragma once

#include <string>
#include <vector>

#include "ui/BasePanel.h"

namespace game_test {

class RecordingPanel : public game::BasePanel {
    TB_COMPONENT(RecordingPanel)
  public:
    static std::vector<std::string>& Calls();

    void OnEnter() override;
    void OnPause() override;
    void OnResume() override;
    void OnExit() override;
};

}  // namespace game_test
