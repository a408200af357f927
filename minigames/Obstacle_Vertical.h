// An obstacle that falls straight down from a random x along the spawn point's height.
#pragma once

#include "minigames/ObstacleBase.h"

namespace game {

class Obstacle_Vertical : public ObstacleBase {
    TB_COMPONENT(Obstacle_Vertical)
  public:
    void Start() override { mObType = ObstaclesType::ObstacleVer; }

  protected:
    void InnerSetShootPointAndDiretion() override;
};

}  // namespace game
