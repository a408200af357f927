// The shooter's controller, on its root object. Two hold-down controls steer the craft sideways
// (one frame's travel per call), two buttons fire an ordinary bullet or a bomb from the muzzle,
// the craft's first child. Shots come from a pool of 10 made once at start and reused in turn.
// Ordinary bullets stop on an enemy and do it no harm; bombs destroy it, and when EnemyCount
// enemies are down the flowchart's "win" starts. An enemy touching the craft leads to "lose".
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "minigames/BulletType.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine
namespace flow {
class Clickable2D;
class Flowchart;
}  // namespace flow

namespace game {

class DaFeiJiComponent : public engine::Component {
    TB_COMPONENT(DaFeiJiComponent)
  public:
    static constexpr int kPoolSize = 10;
    static constexpr const char* kWinBlock = "win";
    static constexpr const char* kLoseBlock = "lose";
    // The limit until the canvas width is known, at the end of the first frame.
    static constexpr float kStartMaxMovePoint = 2.455f;

    engine::Ref<flow::Flowchart> Flowchart;
    // The buttons' bindings live in the level data; these are only for the designer.
    engine::Ref<flow::Clickable2D> ZiDan_Bt;
    engine::Ref<flow::Clickable2D> ZhaDan_Bt;
    engine::Ref<engine::GameObject> ZiDan_Go;
    const engine::Sprite* ZidanSprite = nullptr;
    const engine::Sprite* ZhaDanSprite = nullptr;
    engine::Ref<engine::Transform> Player;
    const engine::AudioClip* BulletAC = nullptr;
    float Speed = 0.0f;
    engine::Ref<engine::Transform> shootPoint;
    float CD = 0.2f;
    int EnemyCount = 3;

    void Start() override;
    void Update() override;

    void OnZiDan_BtClick();
    void OnZhaDan_BtClick();
    void CtrlLeftMove();
    void CtrlRightMove();
    void Shoot();

    // Starts a block of Flowchart by name; a missing block is logged.
    void StartBlock(const char* name) const;
    // A one-shot sound at the data flowchart's "Volume", read anew each time.
    static void PlayAtVolume(const engine::AudioClip* clip);
    // The craft's explosion, shown where it was; "lose" follows 0.2 s later. It runs here rather
    // than on the enemy, so that a bomb taking that enemy out meanwhile cannot cancel the loss.
    void ExplodeCraft(engine::GameObject& craft, engine::GameObject* effectTemplate,
                      const engine::AudioClip* sound);

    float MaxMovePoint() const { return maxMovePoint; }
    float ShootCD() const { return shootCD; }
    int CurrZiDanIndex() const { return currZiDanIndex; }
    BulletType CurrBulletType() const { return currBulletType; }
    const std::array<engine::Ref<engine::GameObject>, kPoolSize>& Pool() const { return ziDanArry; }

  private:
    engine::Routine ReadMaxMovePoint();
    engine::Routine ExplosionRoutine(engine::Ref<engine::GameObject> explosion);

    std::array<engine::Ref<engine::GameObject>, kPoolSize> ziDanArry;
    float shootCD = 0.0f;
    float maxMovePoint = kStartMaxMovePoint;
    BulletType currBulletType = BulletType::ZiDan;
    int currZiDanIndex = 0;
};

}  // namespace game
