#include "minigames/Obstacle_Slant.h"

#include "minigames/AvoidObstaclesComponet.h"

namespace game {

TB_REGISTER(Obstacle_Slant, ObstacleBase) {
    SideObstacle::Describe(r);
}

void Obstacle_Slant::InnerSetShootPointAndDiretion() {
    // Turned half a turn, the own −x axis points right: (−1, −1) in own axes crosses to the
    // right. Own (1, −1) there would fly off the left edge at once.
    PlaceOnRandomSide({-1.0f, -1.0f, 0.0f}, {0.0f, 180.0f, 0.0f}, {-1.0f, -1.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
}

}  // namespace game
