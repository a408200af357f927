/*
 * Flies the shot and tells its two kinds apart on contact with an enemy. A bomb's hit sets a
 * deadline in effectEndsAt_, which Update checks each frame and which EndEffect or OnDisable
 * clears. Enemies destroyed are counted on the controller, which starts the winning block.
 */
#include "minigames/Bullet.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/Register.h"
#include "minigames/DaFeiJiComponent.h"

namespace game {

TB_REGISTER(Bullet, Component) {
    r.Field("Speed", &Bullet::Speed);
    r.Field("ShootDiretion", &Bullet::ShootDiretion);
    r.Field("EffectAC", &Bullet::EffectAC);
    r.Field("CurrBulletType", &Bullet::CurrBulletType);
    r.Field("DaFeiJiComponent", &Bullet::DaFeiJiComponent);
}

void Bullet::Start() {
    if (GetTransform()->ChildCount() > 0) effect_Go = GetTransform()->GetChild(0)->GetGameObject();
}

void Bullet::Update() {
    if (EffectShowing() && engine::Time::TimeSinceStart() >= effectEndsAt_) {
        EndEffect();
        return;
    }
    const engine::Vector2 step = ShootDiretion * (engine::Time::DeltaTime() * Speed);
    GetTransform()->Translate({step.x, step.y, 0.0f});
}

// Whatever hides the shot also drops its deadline. Otherwise a pooled shot fired again later would
// find the old time already past and be hidden in its first Update.
void Bullet::OnDisable() {
    effectEndsAt_ = -1.0;
}

void Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetGameObject()->CompareTag(kEnemyTag)) return;
    game::DaFeiJiComponent* controller = DaFeiJiComponent.Get();
    if (CurrBulletType == BulletType::ZiDan) {
        GetGameObject()->SetActive(false);
        if (controller && controller->shootPoint)
            GetTransform()->SetPosition(controller->shootPoint->Position());
        return;
    }
    PlayEffect(*other.GetGameObject());
    if (!controller) return;
    // Each bomb hit counts one enemy: from the default 3, the third hit brings the count to 0 and
    // starts "win".
    controller->EnemyCount -= 1;
    // Without waiting for the effect: "win" starts while the last hit still shows.
    if (controller->EnemyCount <= 0) controller->StartBlock(DaFeiJiComponent::kWinBlock);
}

void Bullet::PlayEffect(engine::GameObject& target) {
    target.SetActive(false);
    if (effect_Go) effect_Go->SetActive(true);
    DaFeiJiComponent::PlayAtVolume(EffectAC);
    // Only the first hit sets the deadline. With hits at 5.0 s and 5.1 s the shot is still hidden
    // at 5.2 s, not 5.3 s.
    if (!EffectShowing()) effectEndsAt_ = engine::Time::TimeSinceStart() + kEffectSeconds;
}

void Bullet::EndEffect() {
    // A negative time means no effect is showing; see EffectShowing.
    effectEndsAt_ = -1.0;
    if (effect_Go) effect_Go->SetActive(false);
    GetGameObject()->SetActive(false);
}

}  // namespace game
