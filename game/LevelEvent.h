// One level button of the level select screen, bound by the level system to its catalogue
// entry. The button object's children: index 1 the pass mark, 2 the lock picture, 3 the anchor
// of the current-level marker.
//
// A first tap on an unlocked level selects it (it pulses and gets the marker); a second tap on
// the selected button plays it. At most one button is selected at a time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

namespace game {

struct Level;

class LevelEvent : public engine::Component {
    TB_COMPONENT(LevelEvent)
  public:
    // The bound catalogue entry; owned by the level system.
    Level* level = nullptr;
    // True: the next tap selects this button; false: it is selected and the next tap plays.
    bool firstClick = true;
    // The scale the selected button pulses to.
    engine::Vector3 scaleAni{1.05f, 1.05f, 1.0f};

    engine::Ref<engine::Image> mImage;
    engine::Ref<engine::GameObject> pass_Img;
    engine::Ref<engine::GameObject> lock_Img;
    engine::Ref<engine::Transform> qcPoint;
    // Declared for the scene; taps arrive through the button on this object.
    engine::Ref<engine::Button> click_Bt;

    // Finds the image and the children above; buttons bound before they woke resolve here.
    void ResolveParts();

    // A tap on this button.
    void OnClickLevelBt();

    void Awake() override { ResolveParts(); }
    void Start() override;

  private:
    // Starts the pulse and puts the marker on this button.
    void Select();
    // Ends the pulse at the normal size.
    void StopPulse();

    bool resolved_ = false;
};

}  // namespace game
