// Gives a UI image a picture, at the picture's native size: the sprite field, else the sprite
// at SpritePath ("<atlas path>/<sprite name>", e.g. "Sprites/Main/UI1/zjm_start_en"). Without
// a picture the block stops here.
#pragma once

#include <string>

#include "flow/Command.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class ChangeSprite : public flow::Command {
    TB_COMPONENT(ChangeSprite)
  public:
    engine::Ref<engine::Image> Img;
    std::string SpritePath;
    const engine::Sprite* sprite = nullptr;

    void OnEnter() override;
    std::string GetSummary() const override;
    flow::Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }

    // The sprite a path of that form names; null (logged) when there is none.
    static const engine::Sprite* LoadSpriteAtPath(const std::string& spritePath);
};

}  // namespace game
