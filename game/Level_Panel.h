// The level select screen: a strip of level buttons, a marker on the current level's button.
// Standard panel visibility; entering also shows the button strip, exiting hides it.
#pragma once

#include "ui/BasePanel.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace game {

class Level_Panel : public BasePanel {
    TB_COMPONENT(Level_Panel)
  public:
    // The strip holding every level button.
    engine::Ref<engine::GameObject> ChangLevel_Grid;
    // The look of locked level buttons.
    const engine::Material* GreyTexture = nullptr;
    // The current-level marker.
    engine::Ref<engine::Transform> Xzgq_Qc;

    void OnEnter() override;
    void OnExit() override;

    // Puts the marker on a button's anchor, keeping its local values, and shows it.
    void SetXzgq_QcPos(engine::Transform* qcPoint);
    // Puts the marker on the button of the current level.
    void SetXzgq_QcPosByCurrLevelEvent();
};

}  // namespace game
