/*
 * Moves the shot each frame while IsCanMove is on and turns a contact or a tap into a burst. Both
 * start PlayEffect, a routine that lives on the shot and hides it when the wait is over. Only a
 * contact goes on to the launcher, whose flowchart and pool it uses to end the level.
 */
#include "minigames/Brid_Bullet.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "flow/Flowchart.h"
#include "flow/MusicManager.h"
#include "game/GameFacade.h"
#include "minigames/BaoHuGameComponet.h"

namespace game {

TB_REGISTER(Brid_Bullet, Component) {
    Brid_Bullet::Describe(r);
}

void Brid_Bullet::Start() {
    engine::Transform* first = GetTransform()->ChildCount() > 0 ? GetTransform()->GetChild(0) : nullptr;
    // A template without children leaves this null; the burst is then only a sound.
    effect_Go = first ? first->GetGameObject() : nullptr;
}

void Brid_Bullet::Update() {
    if (!IsCanMove) return;
    const engine::Vector2 step = ShootDiretion * (engine::Time::DeltaTime() * Speed);
    GetTransform()->Translate({step.x, step.y, 0.0f});
}

void Brid_Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetGameObject()->CompareTag(kEnemyTag) || CurrBulletType != BulletType::ZiDan) return;
    StartCoroutine(PlayEffect(kBurstSeconds));
    game::BaoHuGameComponet* launcher = BaoHuGameComponet.Get();
    // Without a launcher no loss is reported, but the routine started above still hides the shot
    // after its burst.
    if (!launcher) return;
    if (flow::Flowchart* script = launcher->Flowchart.Get()) {
        // Set before the block starts, so that the block already finds the variable true.
        script->SetBooleanVariable(kIsLoseVar, true);
        script->ExecuteBlock(kLoseBlock);
    }
    // Hides this shot too, which ends its burst at once; only the burst's sound is left.
    launcher->StopBulletMove(nullptr);
}

void Brid_Bullet::OnPointerClick(engine::PointerEventData& /*data*/) {
    StartCoroutine(PlayEffect(kBurstSeconds));
}

engine::Routine Brid_Bullet::PlayEffect(float time) {
    if (effect_Go) effect_Go->SetActive(true);
    PlayEffectSound();
    co_await engine::WaitForSeconds{time};
    HideShotAndEffect();
}

void Brid_Bullet::HideShotAndEffect() {
    // The burst is a child with its own active state: left on, it would show again the next time
    // the pooled shot is fired.
    if (effect_Go) effect_Go->SetActive(false);
    GetGameObject()->SetActive(false);
}

void Brid_Bullet::PlayEffectSound() const {
    const GameFacade* facade = GameFacade::Instance();
    flow::MusicManager::PlaySound(EffectAC, facade ? facade->DataVolume() : 1.0f);
}

}  // namespace game
