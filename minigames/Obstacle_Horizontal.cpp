/*
 * Gives the two sides mirrored directions and the same zero rotation, so that own +x leads inward
 * from the left.
 */
#include "minigames/Obstacle_Horizontal.h"

#include "minigames/AvoidObstaclesComponet.h"

namespace game {

TB_REGISTER(Obstacle_Horizontal, ObstacleBase) {
    SideObstacle::Describe(r);
}

void Obstacle_Horizontal::InnerSetShootPointAndDiretion() {
    PlaceOnRandomSide({1.0f, -0.4f, 0.0f}, {0.0f, 0.0f, 0.0f}, {-1.0f, -0.4f, 0.0f}, {0.0f, 0.0f, 0.0f});
}

}  // namespace game
