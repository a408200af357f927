// An obstacle of the dodging game: placed by its launcher, it moves along its own axes at Speed
// and starts the launcher's "lose" block when it touches the object tagged "Player". Speed-ups
// stay with the obstacle across its launches.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/Register.h"
#include "minigames/ObstaclesType.h"

namespace game {

class AvoidObstaclesComponet;

class ObstacleBase : public engine::Component {
    TB_COMPONENT(ObstacleBase)
  public:
    static constexpr const char* kPlayerTag = "Player";
    static constexpr const char* kLoseBlock = "lose";

    float Speed = 1.5f;
    float shootPointXMax = 0.0f;
    float shootPointXMin = 0.0f;
    engine::Vector3 ShootDiretion{0.0f, -1.0f, 0.0f};
    bool IsCanMove = true;
    ObstaclesType mObType = ObstaclesType::ObstacleVer;
    // Set when the launcher pools the obstacle.
    engine::Ref<game::AvoidObstaclesComponet> AvoidObstaclesComponet;

    void Start() override {}
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Puts the obstacle where its kind starts a flight (world coordinates).
    void SetShootPointAndDiretion() { InnerSetShootPointAndDiretion(); }

    // Registers the fields every kind shares.
    template <class T>
    static void Describe(engine::TypeBuilder<T>& r) {
        r.Field("Speed", &T::Speed);
        r.Field("shootPointXMax", &T::shootPointXMax);
        r.Field("shootPointXMin", &T::shootPointXMin);
        r.Field("IsCanMove", &T::IsCanMove);
        r.Field("mObType", &T::mObType);
        r.Field("AvoidObstaclesComponet", &T::AvoidObstaclesComponet);
    }

  protected:
    virtual void InnerSetShootPointAndDiretion() {}
    // The launcher's spawn point in world coordinates; the origin without one.
    engine::Vector3 ShootPointPosition() const;
};

// The kinds that start at a random height between two bounds.
class SideObstacle : public ObstacleBase {
  public:
    float shootPointYMax = 0.0f;
    float shootPointYMin = 0.0f;

    template <class T>
    static void Describe(engine::TypeBuilder<T>& r) {
        ObstacleBase::Describe(r);
        r.Field("shootPointYMax", &T::shootPointYMax);
        r.Field("shootPointYMin", &T::shootPointYMin);
    }

  protected:
    // Starts from the left (side 0) or the right (side 1) bound, picked with equal chance, at a
    // random height; the kind sets direction and rotation for the side it got.
    void PlaceOnRandomSide(const engine::Vector3& leftDirection, const engine::Vector3& leftEuler,
                           const engine::Vector3& rightDirection, const engine::Vector3& rightEuler);
};

}  // namespace game
