// The view of one achievement card on the achievements panel: a lock picture (first child)
// until the card is earned, the card's own picture (second child) afterwards. While the panel
// is open the card bobs gently up and down, with a direction and speed drawn once per run.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "tween/Args.h"

namespace engine {
class Image;
}

namespace game {

struct Card;

class CardEvent : public engine::Component {
    TB_COMPONENT(CardEvent)
  public:
    // The card shown; owned by the achievement system, which unbinds its views before it goes.
    game::Card* Card = nullptr;

    engine::Image* Lock_Img();
    engine::Image* UnLock_Img();
    // Shows the card's own picture instead of the lock.
    void ShowUnlocked();

    // The local position where the card rests.
    engine::Vector3 mOriPos{0.0f};
    tween::MoveByArgs mTweenParams;

    // Starts the bobbing with the arguments drawn when the view started.
    void StartBobbing();
    // Stops nothing by itself: puts the card back where it rests.
    void ReturnToRest();

    void Awake() override { ResolveParts(); }
    void Start() override;

  private:
    void ResolveParts();

    engine::Ref<engine::Image> lockImg_;
    engine::Ref<engine::Image> unLockImg_;
    bool resolved_ = false;
    bool started_ = false;
};

}  // namespace game
