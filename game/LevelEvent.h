// One level button of the level select screen, bound by the level system to its catalogue
// entry. The button object's children: index 1 the pass mark, 2 the lock picture, 3 the anchor
// of the current-level marker.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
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
    engine::Vector3 scaleAni{1.05f, 1.05f, 1.0f};

    engine::Ref<engine::Image> mImage;
    engine::Ref<engine::GameObject> pass_Img;
    engine::Ref<engine::GameObject> lock_Img;
    engine::Ref<engine::Transform> qcPoint;

    // Finds the image and the children above; buttons bound before they woke resolve here.
    void ResolveParts();

    void Awake() override { ResolveParts(); }

  private:
    bool resolved_ = false;
};

}  // namespace game
