// A plain viewer of the two documents: the agreement and policy buttons each show their
// picture over a mask; a tap on the mask hides both again.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class XieYiEventHandle : public engine::Component {
    TB_COMPONENT(XieYiEventHandle)
  public:
    engine::Ref<engine::Button> XiYi_Bt;
    engine::Ref<engine::Button> ZhengCe_Bt;
    engine::Ref<engine::Button> Mask_Bt;
    engine::Ref<engine::Image> XiYi_Img;
    engine::Ref<engine::Image> ZhengCe_Img;

    void Start() override;

    void OnClickXiYi();
    void OnClickZhengCe();
    void OnClickMask();
};

}  // namespace game
