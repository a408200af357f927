// A panel with nothing but the standard visibility: shown on entry, hidden on exit, its object
// left active. For screens that need no behaviour of their own on the stack.
#pragma once

#include "ui/BasePanel.h"

namespace game {

class StandardPanel : public BasePanel {
    TB_COMPONENT(StandardPanel)
  public:
    void OnEnter() override { ShowByCanvasGroup(); }
    void OnExit() override { HideByCanvasGroup(); }
};

}  // namespace game
