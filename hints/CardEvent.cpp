/*
 * Finds a card view's two pictures among its children, switches between them and drives the card's
 * looping up-and-down tween. The pictures are looked up once, on first need, and an absent one is
 * skipped. Start records the rest position and draws the tween arguments; StartBobbing runs it
 * first if needed, and ReturnToRest uses the recorded position.
 */
#include "hints/CardEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "tween/Tween.h"

namespace game {

TB_REGISTER(CardEvent, engine::Component) {}

namespace {

// World units: the canvas draws 100 canvas units per world unit, so a card drifts 15 units.
constexpr float kBobAmount = 0.15f;
constexpr float kBobMinSeconds = 1.3f;
constexpr float kBobMaxSeconds = 1.7f;

}  // namespace

void CardEvent::ResolveParts() {
    if (resolved_) return;
    // Set before the child check, so a badly built view logs its error once and its picture
    // references stay empty.
    resolved_ = true;
    engine::Transform* transform = GetTransform();
    if (transform->ChildCount() < 2) {
        engine::Log::Error("card view " + Name() + " needs two children (lock picture, card picture)");
        return;
    }
    lockImg_ = transform->GetChild(0)->GetGameObject()->GetComponent<engine::Image>();
    unLockImg_ = transform->GetChild(1)->GetGameObject()->GetComponent<engine::Image>();
}

engine::Image* CardEvent::Lock_Img() {
    ResolveParts();
    return lockImg_.Get();
}

engine::Image* CardEvent::UnLock_Img() {
    ResolveParts();
    return unLockImg_.Get();
}

void CardEvent::ShowUnlocked() {
    if (engine::Image* lock = Lock_Img()) lock->GetGameObject()->SetActive(false);
    if (engine::Image* card = UnLock_Img()) card->GetGameObject()->SetActive(true);
}

void CardEvent::Start() {
    // A second run would record a position in mid-bob as the rest position.
    if (started_) return;
    started_ = true;
    mOriPos = GetTransform()->LocalPosition();
    // A draw of 1 gives an amount of -0.15 on y, anything else +0.15.
    const float direction = engine::Random::Range(0, 2) == 1 ? -1.0f : 1.0f;
    mTweenParams = {.amount = {0.0f, direction * kBobAmount, 0.0f},
                    .time = engine::Random::Range(kBobMinSeconds, kBobMaxSeconds),
                    .easeType = tween::Ease::Linear,
                    .loopType = tween::Loop::PingPong};
}

void CardEvent::StartBobbing() {
    // A card that never woke has drawn no arguments yet.
    Start();
    tween::MoveBy(GetGameObject(), mTweenParams);
}

void CardEvent::ReturnToRest() {
    // Before Start, mOriPos is still zero, and the card would jump to its parent's origin.
    if (started_) GetTransform()->SetLocalPosition(mOriPos);
}

}  // namespace game
