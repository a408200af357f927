// Shows or hides a UI group through its canvas group. Showing the object "DoorTri" also starts
// the data flowchart's block "KaiMenClip". Without a canvas group the block stops here.
#pragma once

#include <string>

#include "flow/Command.h"

namespace engine {
class Transform;
}

namespace game {

class HideOrShowParticleSystem : public flow::Command {
    TB_COMPONENT(HideOrShowParticleSystem)
  public:
    engine::Ref<engine::Transform> UI;
    bool IsShow = false;
    // When hiding: keep the group opaque, keep it catching touches.
    bool NeedAlpha = false;
    bool NeedRaycasts = false;

    void OnEnter() override;
    std::string GetSummary() const override;
    flow::Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }
};

}  // namespace game
