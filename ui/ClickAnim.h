// The touch ripple: every tap moves the effect to the tapped point and plays it from the start.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
}

namespace game {

class ClickAnim : public engine::Component {
    TB_COMPONENT(ClickAnim)
  public:
    // The animator on the same object, found when the component starts.
    engine::Ref<engine::Animator> mAnimator;
    // The world position of the last tap.
    engine::Vector3 mousePos{0.0f};

    // Called once per frame by the facade.
    void UpdateClickAni();
    void IsPlayEnd() {}

    void Start() override;
};

}  // namespace game
