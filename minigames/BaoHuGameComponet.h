// The launcher of the guard game: a pool of 15 shots made at start, fired one every CD seconds in
// turn while firing is on. Whenever the speed-up timer has run out, every shot of the pool,
// fired or not, gets 1 + SpeedRate times faster. The shots themselves (Brid_Bullet, Gq_Bullet)
// decide what a tap and a contact do.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "minigames/BulletType.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine
namespace flow {
class Flowchart;
}

namespace game {

class Brid_Bullet;

class BaoHuGameComponet : public engine::Component {
    TB_COMPONENT(BaoHuGameComponet)
  public:
    static constexpr int kPoolSize = 15;

    // The level flowchart: blocks "lose" and "Sw15_fsHide", boolean "IsLose".
    engine::Ref<flow::Flowchart> Flowchart;
    // The shot template, carrying a Brid_Bullet or a Gq_Bullet.
    engine::Ref<engine::GameObject> ZiDan_Go;
    const engine::AudioClip* BulletAC = nullptr;
    const engine::Sprite* ZidanSprite = nullptr;
    const engine::Sprite* ZhaDanSprite = nullptr;
    // What Gq_Bullet blinks on its sw15_jk2 ending.
    engine::Ref<engine::GameObject> sw15_fs;
    float shootPointXMax = 0.0f;
    float shootPointXMin = 0.0f;
    bool IsRandomPoint = false;
    engine::Ref<engine::Transform> ShootPoint;
    float CD = 0.4f;
    float shootCD = 0.0f;
    float SpeedRateCD = 2.0f;
    float SpeedRate = 0.2f;
    float SpeedCD = 2.0f;
    BulletType currBulletType = BulletType::ZiDan;
    int currZiDanIndex = 0;
    bool IsCanShoot = false;

    void Start() override;
    void Update() override;

    void StartGame() { IsCanShoot = true; }
    void GameOver();
    // Stops firing and freezes and hides every shot but `speBullet` (all of them when null).
    void StopBulletMove(Brid_Bullet* speBullet);

    // What calls by name reach as "StopBulletMove": level data name no shot.
    void StopEveryBulletMove() { StopBulletMove(nullptr); }

    const std::vector<engine::Ref<Brid_Bullet>>& Pool() const { return ziDanArry; }

  private:
    void Shoot();
    void ChangeButtetShootSpeed();
    std::vector<engine::Ref<Brid_Bullet>> ziDanArry;
};

}  // namespace game
