/*
 * Moves the enemy down each frame until it touches the craft, then hands the craft, the explosion
 * template and the sound to the controller, which carries out the loss.
 */
#include "minigames/Enemy.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/Register.h"
#include "minigames/DaFeiJiComponent.h"

namespace game {

TB_REGISTER(Enemy, Component) {
    r.Field("speed", &Enemy::speed);
    r.Field("DaFeiJiComponent", &Enemy::DaFeiJiComponent);
    r.Field("EffectAC", &Enemy::EffectAC);
    r.Field("ZhaDan_Effect", &Enemy::ZhaDan_Effect);
}

void Enemy::Update() {
    if (!canMove) return;
    GetTransform()->Translate({0.0f, -engine::Time::DeltaTime() * speed, 0.0f});
}

void Enemy::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetGameObject()->CompareTag(kPlayerTag)) return;
    // Stops the drift for good, as nothing in this class turns it on again; this holds even if
    // PlayEffect finds no controller.
    canMove = false;
    PlayEffect(*other.GetGameObject());
}

void Enemy::PlayEffect(engine::GameObject& target) {
    game::DaFeiJiComponent* controller = DaFeiJiComponent.Get();
    // Without a controller the craft stays visible and no loss follows; only the log tells of it.
    if (!controller) {
        engine::Log::Error(GetGameObject()->Name() + ": the enemy has no shooter to report to");
        return;
    }
    controller->ExplodeCraft(target, ZhaDan_Effect.Get(), EffectAC);
}

}  // namespace game
