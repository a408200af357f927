/*
 * Gives a UI image a new picture and resizes the image to fit it. A sprite set directly wins over
 * SpritePath, which is read only when no sprite is set.
 */
#include "commands/ChangeSprite.h"

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "flow/Menu.h"

namespace game {

TB_REGISTER(ChangeSprite, flow::Command) {
    r.Field("Img", &ChangeSprite::Img);
    r.Field("SpritePath", &ChangeSprite::SpritePath);
    r.Field("sprite", &ChangeSprite::sprite);
}
FLOW_MENU(ChangeSprite, flow::MenuKind::Command, "UI", "ChangeSprite", "改变目标图片的精灵渲染")

const engine::Sprite* ChangeSprite::LoadSpriteAtPath(const std::string& spritePath) {
    // The last slash parts atlas from sprite: "A/B/c" loads atlas "A/B" and looks up "c" in it. A
    // path without a slash has no atlas and ends in the logged error.
    const std::size_t slash = spritePath.rfind('/');
    const engine::SpriteAtlas* atlas =
        slash == std::string::npos
            ? nullptr
            : engine::Resources::Load<engine::SpriteAtlas>(spritePath.substr(0, slash));
    const engine::Sprite* found = atlas ? atlas->Find(spritePath.substr(slash + 1)) : nullptr;
    if (!found) engine::Log::Error("ChangeSprite: no sprite at " + spritePath);
    return found;
}

void ChangeSprite::OnEnter() {
    const engine::Sprite* picture = sprite;
    if (!picture && !SpritePath.empty()) picture = LoadSpriteAtPath(SpritePath);
    engine::Image* image = Img.Get();
    // Leaves before Continue, so the block stops here when either is missing.
    if (!picture || !image) return;
    image->sprite = picture;
    // Comes after the assignment because the native size is that of the current sprite.
    image->SetNativeSize();
    Continue();
}

std::string ChangeSprite::GetSummary() const {
    if (!Img) return "Error: No target Img specified";
    if (!sprite && SpritePath.empty()) return "Error: No sprite or SpritePath specified";
    return {};
}

}  // namespace game
