// The launcher of the dodging game: a pool of 15 obstacles made at start from random templates,
// launched one a second in turn while launching is on. When the speed-up timer has run out, the
// obstacle being launched gets 15 % faster for good.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace flow {
class Flowchart;
}

namespace game {

class ObstacleBase;

class AvoidObstaclesComponet : public engine::Component {
    TB_COMPONENT(AvoidObstaclesComponet)
  public:
    static constexpr int kPoolSize = 15;

    engine::Ref<flow::Flowchart> Flowchart;
    // Templates, each carrying one kind of obstacle.
    std::vector<engine::Ref<engine::GameObject>> ObstacleArry_PreGo;
    engine::Ref<engine::Transform> ShootPoint;
    float CD = 1.0f;
    float SpeedRate = 0.15f;
    float SpeedCD = 5.0f;
    bool isCanShoot = false;

    void Start() override;
    void Update() override;

    void StartGame() { isCanShoot = true; }
    // Stops new launches; obstacles in flight keep moving.
    void StopBulletMove(ObstacleBase* /*obstacle*/) { isCanShoot = false; }
    void GameOver() {}

    const std::vector<engine::Ref<ObstacleBase>>& Pool() const { return mObstaclesArry; }
    int CurrObIndex() const { return mCurrObIndex; }

    // What calls by name reach as "StopBulletMove": level data send no obstacle, and the
    // argument is ignored anyway.
    void StopBulletMoveByName() { StopBulletMove(nullptr); }

  private:
    void Shoot();
    void ChangeShootSpeed(ObstacleBase& ob);

    std::vector<engine::Ref<ObstacleBase>> mObstaclesArry;
    float mCurrShootCD = 0.0f;
    float mCurrSpeedRateCD = 0.0f;
    int mCurrObIndex = 0;
};

}  // namespace game
