/*
 * Flips a piece of furniture between open and closed each time the command runs. OnEnable gathers
 * the sprites and colliders under Target that the later steps write to, so it has to come before
 * OnEnter. OnEnter takes one `opening` value before isopen changes and hands it to the pictures,
 * the item colliders and the tap area, so that they all land in the same state.
 */
#include "minigames/GzOrCtClickComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/reflect/Register.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "flow/Clickable2D.h"
#include "flow/Menu.h"
#include "flow/MusicManager.h"
#include "game/GameFacade.h"
#include "minigames/SwitchedOn.h"

namespace game {

TB_REGISTER(GzOrCtClickComponent, flow::Command) {
    r.Field("Target", &GzOrCtClickComponent::Target);
    r.Field("isopen", &GzOrCtClickComponent::isopen);
    r.Field("needArea", &GzOrCtClickComponent::needArea);
    r.Field("jiaJuType", &GzOrCtClickComponent::jiaJuType);
    r.Field("boxCountType", &GzOrCtClickComponent::boxCountType);
    r.Field("soundClip", &GzOrCtClickComponent::soundClip);
    r.Field("ItemArrys", &GzOrCtClickComponent::ItemArrys);
}
FLOW_MENU(GzOrCtClickComponent, flow::MenuKind::Command, "Sprite", "GzOrCtClick",
          "常见柜子、衣柜打开关闭事件处理")

const char* GzOrCtClickComponent::DefaultSoundPath(JiaJuType type) {
    switch (type) {
        case JiaJuType::ChouTi:
            return "Audios/chouti";
        case JiaJuType::ChuangLian:
            return "Audios/chuanglian";
        case JiaJuType::Delete:
            return "Audios/delete";
        // Gz and BingXiang share this sound, as would a value outside the enum.
        default:
            return "Audios/KaiGuiZi";
    }
}

void GzOrCtClickComponent::OnEnable() {
    if (engine::GameObject* piece = Target ? Target->GetGameObject() : nullptr) {
        std::vector<engine::SpriteRenderer*> sprites;
        piece->GetComponentsInChildren<engine::SpriteRenderer>(sprites, true);
        // Enabling again rebuilds the list. Appended a second time, a curtain's first picture
        // would also stand at a later index and take the alpha of the others.
        childSprites.clear();
        for (engine::SpriteRenderer* sprite : sprites)
            if (SwitchedOnUpTo(sprite->GetGameObject(), piece)) childSprites.emplace_back(sprite);
        engine::Transform* at = piece->GetTransform();
        // With fewer than two children neither outline is set here, and ReshapeTapArea leaves the
        // tap area alone when the one it needs is empty.
        if (needArea && at->ChildCount() >= 2) {
            open = at->GetChild(0);
            close = at->GetChild(1);
        }
        mBoxCollider2D = piece->GetComponent<engine::BoxCollider2D>();
        if (boxCountType == MenBoxCountType::ShuangKai)
            mPolygonCollider2D = piece->GetComponent<engine::PolygonCollider2D>();
    }
    // Only a piece that starts closed touches its items here; one that starts open leaves their
    // colliders as they were.
    if (!isopen)
        for (const auto& item : ItemArrys)
            if (item) item->SetEnabled(false);
}

void GzOrCtClickComponent::OnEnter() {
    // With isopen false this is true: pictures, items and area go to the open state, and isopen
    // becomes true at the end.
    const bool opening = !isopen;
    PlaySound();
    ShowPictures(opening);
    for (const auto& item : ItemArrys)
        if (item) item->SetEnabled(opening);
    if (needArea) ReshapeTapArea(opening);
    isopen = !isopen;
    Continue();
}

void GzOrCtClickComponent::PlaySound() {
    // A clip already set wins over the kind's default. The loaded one is kept in soundClip, so
    // later runs skip the load.
    if (!soundClip) soundClip = engine::Resources::Load<engine::AudioClip>(DefaultSoundPath(jiaJuType));
    const GameFacade* facade = GameFacade::Instance();
    flow::MusicManager::PlaySound(soundClip, facade ? facade->DataVolume() : 1.0f);
}

void GzOrCtClickComponent::ShowPictures(bool opening) {
    for (std::size_t i = 0; i < childSprites.size(); ++i) {
        // A lost sprite is skipped but keeps its index, so the test for index 0 below still means
        // the first picture collected.
        engine::SpriteRenderer* sprite = childSprites[i].Get();
        if (!sprite) continue;
        bool shown = opening;
        // A curtain's first picture is the drawn curtain: shown closed, hidden open.
        if (jiaJuType == JiaJuType::ChuangLian && i == 0) shown = !opening;
        // Only the alpha changes, so the tint survives. An opening curtain gets 0 for its first
        // picture and 1 for the rest.
        sprite->color.a = shown ? 1.0f : 0.0f;
    }
}

void GzOrCtClickComponent::ReshapeTapArea(bool opening) {
    const engine::Transform* shape = opening ? open.Get() : close.Get();
    if (!shape) return;
    const auto* box = shape->GetGameObject()->GetComponent<engine::BoxCollider2D>();
    // The child's collider serves as a template: its size and offset are copied to the piece's own
    // box, and the child itself is not changed.
    if (box && mBoxCollider2D) {
        mBoxCollider2D->size = box->size;
        mBoxCollider2D->offset = box->offset;
    }
    // OnEnable looks up the polygon only for ShuangKai, so the other kind is done once the box is
    // set.
    if (boxCountType != MenBoxCountType::ShuangKai) return;
    const auto* polygon = shape->GetGameObject()->GetComponent<engine::PolygonCollider2D>();
    if (polygon && mPolygonCollider2D) mPolygonCollider2D->paths = polygon->paths;
}

std::string GzOrCtClickComponent::GetSummary() const {
    if (!Target) return "Error: No target";
    return Target->Name() + " Open:" + (isopen ? "True" : "False");
}

}  // namespace game
