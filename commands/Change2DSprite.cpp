/*
 * Applies position, rotation, picture and scale to a renderer's object in one step, then lets the
 * block go on. IsLocal picks local or world space for position and rotation; scale is local either
 * way.
 */
#include "commands/Change2DSprite.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/Menu.h"

namespace game {

TB_REGISTER(Change2DSprite, flow::Command) {
    r.Field("SpriteRenderer", &Change2DSprite::SpriteRenderer);
    r.Field("Sprite", &Change2DSprite::Sprite);
    r.Field("NewPos", &Change2DSprite::NewPos);
    r.Field("EulerAngles", &Change2DSprite::EulerAngles);
    r.Field("LocalScale", &Change2DSprite::LocalScale);
    r.Field("IsLocal", &Change2DSprite::IsLocal);
}
FLOW_MENU(Change2DSprite, flow::MenuKind::Command, "Sprite", "Change2DSprite",
          "改变目标2D图片的精灵渲染和坐标,角度,大小")

void Change2DSprite::OnEnter() {
    engine::SpriteRenderer* renderer = SpriteRenderer.Get();
    if (!renderer) return;
    engine::Transform* transform = renderer->GetTransform();
    if (NewPos != engine::Vector3(0.0f))
        IsLocal ? transform->SetLocalPosition(NewPos) : transform->SetPosition(NewPos);
    // There is no value that means "leave alone": with EulerAngles at its default of zero, an
    // object turned by 90 degrees goes back to 0.
    IsLocal ? transform->SetLocalEulerAngles(EulerAngles) : transform->SetEulerAngles(EulerAngles);
    if (Sprite && Sprite != renderer->sprite) renderer->sprite = Sprite;
    // One means no change, so an object already at scale 2 stays at 2.
    if (LocalScale != engine::Vector3(1.0f)) transform->SetLocalScale(LocalScale);
    Continue();
}

std::string Change2DSprite::GetSummary() const {
    const engine::SpriteRenderer* renderer = SpriteRenderer.Get();
    if (!renderer) return "Error: No target Img specified";
    std::string summary = renderer->GetGameObject()->Name();
    if (Sprite) summary += "更换图片为： " + Sprite->Name();
    return summary;
}

}  // namespace game
