// A shot of the guard game. It flies along its own axes at Speed; reaching the protected object
// (tagged "Enemy") loses the level: its burst starts, the launcher flowchart's "IsLose" is set
// and "lose" started, and the launcher freezes and hides every shot, this one too. A tap bursts
// it: the burst shows for 0.15 s while the shot flies on, then the shot is hidden.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/events/EventHandlers.h"
#include "engine/reflect/Register.h"
#include "minigames/BulletType.h"

namespace engine {
class AudioClip;
}

namespace game {

class BaoHuGameComponet;

class Brid_Bullet : public engine::Component, public engine::IPointerClickHandler {
    TB_COMPONENT(Brid_Bullet)
  public:
    static constexpr const char* kEnemyTag = "Enemy";
    static constexpr const char* kLoseBlock = "lose";
    static constexpr const char* kIsLoseVar = "IsLose";
    static constexpr float kBurstSeconds = 0.15f;

    float Speed = 3.0f;
    // Not set from data: every shot flies down its own y axis.
    engine::Vector2 ShootDiretion{0.0f, -1.0f};
    const engine::AudioClip* EffectAC = nullptr;
    BulletType CurrBulletType = BulletType::ZiDan;
    bool IsCanMove = true;
    // Set when the launcher pools the shot.
    engine::Ref<game::BaoHuGameComponet> BaoHuGameComponet;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    virtual engine::Routine PlayEffect(float time);
    void OnPointerClick(engine::PointerEventData& data) override;

    engine::GameObject* EffectGo() const { return effect_Go.Get(); }

    // Registers the fields every kind of shot shares.
    template <class T>
    static void Describe(engine::TypeBuilder<T>& r) {
        r.Field("Speed", &T::Speed);
        r.Field("EffectAC", &T::EffectAC);
        r.Field("CurrBulletType", &T::CurrBulletType);
        r.Field("IsCanMove", &T::IsCanMove);
    }

  protected:
    // Hides the burst, then the shot: hiding the shot ends the routine that calls it.
    void HideShotAndEffect();
    // Plays the burst sound at the game's sound volume.
    void PlayEffectSound() const;

    // The burst: the shot's first child, taken when the shot starts.
    engine::Ref<engine::GameObject> effect_Go;
};

}  // namespace game
