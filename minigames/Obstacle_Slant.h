// An obstacle that crosses diagonally, turned to face the way it flies. It moves along its own
// axes, so from the left it is turned half a turn about y and flies along its own −x.
#pragma once

#include "minigames/ObstacleBase.h"

namespace game {

class Obstacle_Slant : public SideObstacle {
    TB_COMPONENT(Obstacle_Slant)
  public:
    void Start() override {
        mObType = ObstaclesType::ObstacleSlant;
        ShootDiretion = {-1.0f, -1.0f, 0.0f};
    }

  protected:
    void InnerSetShootPointAndDiretion() override;
};

}  // namespace game
