// Reshapes a polygon tap area like a template polygon: every outline of it. Without both the
// block stops here.
#pragma once

#include <string>

#include "flow/Command.h"

namespace engine {
class PolygonCollider2D;
}

namespace game {

class SetPolygonColliderArea : public flow::Command {
    TB_COMPONENT(SetPolygonColliderArea)
  public:
    engine::Ref<engine::PolygonCollider2D> Target;
    engine::Ref<engine::PolygonCollider2D> polygonArea;

    void OnEnter() override;
    std::string GetSummary() const override;
    flow::Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }
};

}  // namespace game
