// The item bar's panel on the stack: standard visibility, and a switch level flowcharts call by
// name to lock and unlock the bar.
#pragma once

#include <string>

#include "ui/BasePanel.h"

namespace game {

class ItemInventoryTab_Panel : public BasePanel {
    TB_COMPONENT(ItemInventoryTab_Panel)
  public:
    void OnEnter() override { ShowByCanvasGroup(); }
    void OnExit() override { HideByCanvasGroup(); }
    // The bar receives touches exactly when `b` is "true".
    void EnablePanelRaycasts(std::string b);
};

}  // namespace game
