/*
 * Draws x between the two bounds and takes only the height from the spawn point, leaving
 * ShootDiretion untouched.
 */
#include "minigames/Obstacle_Vertical.h"

#include "minigames/AvoidObstaclesComponet.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace game {

TB_REGISTER(Obstacle_Vertical, ObstacleBase) {
    ObstacleBase::Describe(r);
}

void Obstacle_Vertical::InnerSetShootPointAndDiretion() {
    const float x = engine::Random::Range(shootPointXMin, shootPointXMax);
    GetTransform()->SetPosition({x, ShootPointPosition().y, 0.0f});
}

}  // namespace game
