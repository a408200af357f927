// Reshapes a box tap area like a template box: its offset, then its size. Without both the
// block stops here.
#pragma once

#include <string>

#include "flow/Command.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

class SetColliderArea : public flow::Command {
    TB_COMPONENT(SetColliderArea)
  public:
    engine::Ref<engine::BoxCollider2D> Target;
    engine::Ref<engine::BoxCollider2D> boxArea;

    void OnEnter() override;
    std::string GetSummary() const override;
    flow::Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }
};

}  // namespace game
