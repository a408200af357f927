// The advert area: marks where the banner and the rectangle advert are drawn. The SDK facade
// draws the rectangle advert at RectAd_Tran's world position. Standard panel visibility.
#pragma once

#include "ui/BasePanel.h"

namespace engine {
class Transform;
}

namespace game {

class AD_Panel : public BasePanel {
    TB_COMPONENT(AD_Panel)
  public:
    engine::Ref<engine::Transform> BanerAd_Tran;
    engine::Ref<engine::Transform> RectAd_Tran;

    void OnEnter() override { ShowByCanvasGroup(); }
    void OnExit() override { HideByCanvasGroup(); }
};

}  // namespace game
