// A user-interface object the player drags with the finger by pointer triggers bound in the
// scene; letting go over the trigger area sets the flowchart's boolean "IsCanTri".
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}
namespace flow {
class Flowchart;
}

namespace game {

class ItemFollowMouse : public engine::Component {
    TB_COMPONENT(ItemFollowMouse)
  public:
    // Last pointer position, screen pixels.
    engine::Vector3 Mousevec3{0.0f};
    // Where the object is being moved to (world).
    engine::Vector3 pos{0.0f};
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<flow::Flowchart> Flowchart;

    void PointerDown();
    void MoveItem();
    void PointerUp();
    void TriPointerEnter();
    void TriPointerExit();

    void Start() override;

  private:
    bool _isCanTri = false;
};

}  // namespace game
