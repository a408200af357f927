// Base of every panel: a screen or overlay under the canvas that the panel stack shows and
// hides. The four stack callbacks do nothing here.
//
// Standard panel visibility, which every panel uses: entering makes the panel's canvas group
// opaque and lets it receive touches; exiting stops the touches and makes it transparent. The
// panel's object stays active.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

class BasePanel : public engine::Component {
    TB_COMPONENT(BasePanel)
  public:
    // Pushed: it becomes the top of the stack.
    virtual void OnEnter() {}
    // Another panel was pushed over it.
    virtual void OnPause() {}
    // The panel above it was popped.
    virtual void OnResume() {}
    // Popped.
    virtual void OnExit() {}

    // The group that shows and hides the panel; the one on the panel's own object when unset.
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // Shows or hides one of a panel's buttons (its object), when it is set.
    static void SetButtonShown(const engine::Ref<engine::Button>& button, bool shown);

  protected:
    void ShowByCanvasGroup();
    void HideByCanvasGroup();

  private:
    engine::CanvasGroup* PanelCanvasGroup();
};

}  // namespace game
