// One pooled shot of the shooter. It flies along its own axes at Speed while shown and stops
// only on an enemy: an ordinary bullet vanishes back to the muzzle, leaving the enemy unharmed;
// a bomb destroys the enemy, shows its hit effect (the shot's first child) and flies on for
// 0.2 s, destroying every enemy it touches meanwhile, before it is hidden.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "minigames/BulletType.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace game {

class DaFeiJiComponent;

class Bullet : public engine::Component {
    TB_COMPONENT(Bullet)
  public:
    static constexpr const char* kEnemyTag = "Enemy";
    static constexpr float kEffectSeconds = 0.2f;

    float Speed = 3.5f;
    engine::Vector2 ShootDiretion{0.0f, -1.0f};
    const engine::AudioClip* EffectAC = nullptr;
    BulletType CurrBulletType = BulletType::ZiDan;
    // Set when the controller builds its pool.
    engine::Ref<game::DaFeiJiComponent> DaFeiJiComponent;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // A bomb's hit on `target`: the enemy goes, the effect shows; the shot is hidden 0.2 s after
    // its first hit, as a routine waiting on this shot would be (one hidden with it ends too).
    virtual void PlayEffect(engine::GameObject& target);

    bool EffectShowing() const { return effectEndsAt_ >= 0.0; }

  private:
    // Kept as a deadline rather than a routine, so that a bomb hit allocates nothing.
    void EndEffect();

    engine::Ref<engine::GameObject> effect_Go;
    double effectEndsAt_ = -1.0;
};

}  // namespace game
