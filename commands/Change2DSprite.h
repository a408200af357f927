// Swaps the picture of a sprite renderer and places it: position (unless left at zero),
// rotation (always), scale (unless left at one). Without a renderer the block stops here.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "flow/Command.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Change2DSprite : public flow::Command {
    TB_COMPONENT(Change2DSprite)
  public:
    engine::Ref<engine::SpriteRenderer> SpriteRenderer;
    const engine::Sprite* Sprite = nullptr;
    // Zero leaves the position alone, so a move to the origin cannot be asked for.
    engine::Vector3 NewPos{0.0f};
    engine::Vector3 EulerAngles{0.0f};
    engine::Vector3 LocalScale{1.0f};
    bool IsLocal = true;

    void OnEnter() override;
    std::string GetSummary() const override;
    flow::Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }
};

}  // namespace game
