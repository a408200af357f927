// An obstacle that crosses from the left or the right bound, sinking 0.4 for every unit across.
#pragma once

#include "minigames/ObstacleBase.h"

namespace game {

class Obstacle_Horizontal : public SideObstacle {
    TB_COMPONENT(Obstacle_Horizontal)
  public:
    void Start() override { mObType = ObstaclesType::ObstacleHor; }

  protected:
    void InnerSetShootPointAndDiretion() override;
};

}  // namespace game
