// The pop-up that shows a newly found item with an OK button. While it is up the scene input
// mask keeps the level from reacting to touches behind it.
#pragma once

#include "ui/BasePanel.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class GetItem_Panel : public BasePanel {
    TB_COMPONENT(GetItem_Panel)
  public:
    // The item's picture; its parent is the frame that scales in.
    engine::Ref<engine::Image> GetItem_Img;
    engine::Ref<engine::Button> OK_Bt;

    // The panel the facade keeps, when it is this kind of panel.
    static GetItem_Panel* OfFacade();

    // Shows the pop-up with `s` at its native size, 1.66 times larger when `fillOut`.
    void SetGetItemInfo(const engine::Sprite* s, bool fillOut);
    void OnClickOk_Bt();
    void ShowBlocksRaycasts();

    void OnEnter() override;
    void OnExit() override;

  private:
    engine::CanvasGroup* Group();
    engine::GameObject* Frame() const;
};

}  // namespace game
