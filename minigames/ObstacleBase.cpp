/*
 * Moves an obstacle every frame, reports contact with the player and picks starting places for the
 * side kinds. SetShootPointAndDiretion runs the kind's override, which places the obstacle; Update
 * then follows ShootDiretion from there.
 */
#include "minigames/ObstacleBase.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "flow/Flowchart.h"
#include "minigames/AvoidObstaclesComponet.h"

namespace game {

TB_REGISTER(ObstacleBase, Component) {
    ObstacleBase::Describe(r);
}

void ObstacleBase::Update() {
    if (!IsCanMove) return;
    // The direction is not normalised, so its length scales the speed: (1, -0.4, 0) moves at about
    // 1.08 times Speed.
    GetTransform()->Translate(ShootDiretion * (engine::Time::DeltaTime() * Speed));
}

void ObstacleBase::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetGameObject()->CompareTag(kPlayerTag)) return;
    game::AvoidObstaclesComponet* launcher = AvoidObstaclesComponet.Get();
    if (launcher && launcher->Flowchart) launcher->Flowchart->ExecuteBlock(kLoseBlock);
    // The obstacle disappears on contact even when there is no launcher or flowchart to tell.
    GetGameObject()->SetActive(false);
}

engine::Vector3 ObstacleBase::ShootPointPosition() const {
    const game::AvoidObstaclesComponet* launcher = AvoidObstaclesComponet.Get();
    const engine::Transform* point = launcher ? launcher->ShootPoint.Get() : nullptr;
    return point ? point->Position() : engine::Vector3{0.0f};
}

void SideObstacle::PlaceOnRandomSide(const engine::Vector3& leftDirection, const engine::Vector3& leftEuler,
                                     const engine::Vector3& rightDirection,
                                     const engine::Vector3& rightEuler) {
    // The integer range leaves out its upper bound, so this draws 0 or 1.
    const bool fromLeft = engine::Random::Range(0, 2) == 0;
    ShootDiretion = fromLeft ? leftDirection : rightDirection;
    GetTransform()->SetEulerAngles(fromLeft ? leftEuler : rightEuler);
    const float x = fromLeft ? shootPointXMin : shootPointXMax;
    GetTransform()->SetPosition({x, engine::Random::Range(shootPointYMin, shootPointYMax), 0.0f});
}

}  // namespace game
