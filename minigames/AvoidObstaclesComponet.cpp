/*
 * Launches pooled obstacles in rotation under two countdowns, one between launches and one between
 * speed-ups. Start builds the pool inactive; Update runs both timers and calls Shoot while
 * launching is on; Shoot prepares the next obstacle, activates it and moves the index on.
 */
#include "minigames/AvoidObstaclesComponet.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "engine/scene/SceneLoader.h"
#include "flow/Flowchart.h"
#include "minigames/ObstacleBase.h"

namespace game {

TB_REGISTER(AvoidObstaclesComponet, Component) {
    r.Field("Flowchart", &AvoidObstaclesComponet::Flowchart);
    r.Field("ObstacleArry_PreGo", &AvoidObstaclesComponet::ObstacleArry_PreGo);
    r.Field("ShootPoint", &AvoidObstaclesComponet::ShootPoint);
    r.Field("CD", &AvoidObstaclesComponet::CD);
    r.Field("SpeedRate", &AvoidObstaclesComponet::SpeedRate);
    r.Field("SpeedCD", &AvoidObstaclesComponet::SpeedCD);
    r.Field("isCanShoot", &AvoidObstaclesComponet::isCanShoot);
    r.Method("StartGame", &AvoidObstaclesComponet::StartGame);
    r.Method("StopBulletMove", &AvoidObstaclesComponet::StopBulletMoveByName);
    r.Method("GameOver", &AvoidObstaclesComponet::GameOver);
}

void AvoidObstaclesComponet::Start() {
    // The first speed-up waits a full SpeedCD, while the launch timer starts at zero, so the first
    // launch comes as soon as launching is on.
    mCurrSpeedRateCD = SpeedCD;
    mObstaclesArry.reserve(kPoolSize);
    const engine::Vector3 at = ShootPoint ? ShootPoint->Position() : GetTransform()->Position();
    for (int i = 0; i < kPoolSize; ++i) {
        const int pick = engine::Random::Range(0, static_cast<int>(ObstacleArry_PreGo.size()));
        const engine::GameObject* templateGo =
            ObstacleArry_PreGo.empty() ? nullptr : ObstacleArry_PreGo[static_cast<std::size_t>(pick)].Get();
        ObstacleBase* kind = templateGo ? templateGo->GetComponent<ObstacleBase>() : nullptr;
        if (!kind) {
            // A pool with holes would launch nothing on those turns; an empty one launches nothing.
            engine::Log::Error(GetGameObject()->Name() + ": obstacle template " + std::to_string(pick) +
                               " is missing or carries no obstacle");
            // The pool ends up either empty or exactly kPoolSize long; Shoot relies on this when
            // it indexes with mCurrObIndex.
            mObstaclesArry.clear();
            return;
        }
        engine::GameObject* copy = engine::Instantiate(*templateGo, GetTransform(), false);
        copy->GetTransform()->SetPosition(at);
        copy->GetTransform()->SetRotation(engine::EulerDegrees({0.0f, 0.0f, 0.0f}));
        copy->SetActive(false);
        ObstacleBase* obstacle = copy->GetComponent<ObstacleBase>();
        obstacle->AvoidObstaclesComponet = this;
        mObstaclesArry.emplace_back(obstacle);
    }
}

void AvoidObstaclesComponet::Update() {
    const float dt = engine::Time::DeltaTime();
    // Both timers also run while launching is off, so after a long pause the next launch is
    // immediate and may be a faster one.
    mCurrShootCD -= dt;
    mCurrSpeedRateCD -= dt;
    if (isCanShoot) Shoot();
}

void AvoidObstaclesComponet::Shoot() {
    if (mCurrShootCD > 0.0f || mObstaclesArry.empty()) return;
    ObstacleBase* obstacle = mObstaclesArry[static_cast<std::size_t>(mCurrObIndex)].Get();
    // An obstacle destroyed meanwhile still uses up its turn and the cooldown.
    if (obstacle) {
        // Position, direction and speed are set before activation, so the obstacle does not appear
        // with its old values.
        obstacle->SetShootPointAndDiretion();
        ChangeShootSpeed(*obstacle);
        obstacle->GetGameObject()->SetActive(true);
    }
    // Wraps from 14 back to 0.
    mCurrObIndex = (mCurrObIndex + 1) % kPoolSize;
    mCurrShootCD = CD;
}

void AvoidObstaclesComponet::ChangeShootSpeed(ObstacleBase& ob) {
    if (mCurrSpeedRateCD > 0.0f) return;
    // Compounds per obstacle: at rate 0.15 a speed of 2 becomes 2.3, and 2.645 if the same one is
    // hit again. The others keep theirs.
    ob.Speed *= 1.0f + SpeedRate;
    mCurrSpeedRateCD = SpeedCD;
}

}  // namespace game
