// An enemy of the shooter, placed in the level: it drifts down along its own axes at speed
// until it touches the object tagged "Player", the craft, which then explodes; 0.2 s later the
// controller's flowchart starts "lose". Only a bomb destroys an enemy (see Bullet).
#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace game {

class DaFeiJiComponent;

class Enemy : public engine::Component {
    TB_COMPONENT(Enemy)
  public:
    static constexpr const char* kPlayerTag = "Player";

    float speed = 2.0f;
    engine::Ref<game::DaFeiJiComponent> DaFeiJiComponent;
    const engine::AudioClip* EffectAC = nullptr;
    engine::Ref<engine::GameObject> ZhaDan_Effect;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The craft's explosion: it hides, the explosion shows where it was, "lose" follows.
    virtual void PlayEffect(engine::GameObject& target);

    bool CanMove() const { return canMove; }

  private:
    bool canMove = true;
};

}  // namespace game
