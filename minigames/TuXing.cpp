/*
 * Runs one reel picture through a spin as a chain of callbacks: MoveTx starts the first drop, its
 * end calls OnFirstMoveComplete, which starts the looping scroll and a timer, and the timer calls
 * StopTurnAni. That last step either hands a coin spin back to the machine at once, or settles the
 * picture and lets the end of that move call the machine's OnCompleteRowMove. The callbacks are
 * given by name as strings, so renaming one of these methods means changing its string too.
 */
#include "minigames/TuXing.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameFacade.h"
#include "minigames/LaoHuJiComponent.h"
#include "tween/Tween.h"

namespace game {

TB_REGISTER(TuXing, Component) {
    r.Field("CurrTxType", &TuXing::CurrTxType);
    r.Field("TrueTxType", &TuXing::TrueTxType);
    r.Method("MoveTx", &TuXing::MoveTx);
    r.Method("OnFirstMoveComplete", &TuXing::OnFirstMoveComplete);
    r.Method("StopTurnAni", &TuXing::StopTurnAni);
}

namespace {
constexpr float kScrollTop = 2.0f;
constexpr float kScrollBottom = -1.0f;
}  // namespace

void TuXing::Start() {
    const engine::Vector3 at = GetTransform()->LocalPosition();
    OriPositon = {at.x, at.y};
    // Speed and wait time are copied once here, so later changes on the machine don't reach this
    // picture; without a machine both stay 0.
    if (LaoHuJiComponent* machine = laoHuJiComponent.Get()) {
        waitTime = machine->WaitTime;
        speed = machine->Speed;
    }
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void TuXing::MoveTx() {
    if (GameFacade* facade = GameFacade::Instance()) facade->ShowZzScence();
    tween::MoveAxis(GetGameObject(), {.axis = tween::Axis::Y,
                                      .value = kScrollBottom,
                                      .speed = speed,
                                      .isLocal = true,
                                      .onComplete = {GetGameObject(), "OnFirstMoveComplete"}});
}

void TuXing::OnFirstMoveComplete() {
    GetTransform()->SetLocalPosition({0.0f, kScrollTop, 0.0f});
    // This scroll has no end callback: it repeats until StopTurnAni stops it.
    tween::MoveAxis(GetGameObject(), {.axis = tween::Axis::Y,
                                      .value = kScrollBottom,
                                      .speed = speed,
                                      .loopType = tween::Loop::Restart,
                                      .isLocal = true});
    Invoke("StopTurnAni", waitTime);
}

void TuXing::StopTurnAni() {
    tween::Stop(GetGameObject());
    LaoHuJiComponent* machine = laoHuJiComponent.Get();
    // A coin spin returns before the symbol is stepped, so CurrTxType keeps its old value while
    // the picture shows entry 1.
    if (machine && machine->GetIsTouBi()) {
        if (spriteRenderer && machine->TxSprite.size() > 1) spriteRenderer->sprite = machine->TxSprite[1];
        machine->TouBiCompleteMoveAni();
        return;
    }
    CurrTxType = PreviousTxType(CurrTxType);
    if (const engine::Sprite* sprite = SpriteFor(CurrTxType); sprite && spriteRenderer)
        spriteRenderer->sprite = sprite;
    tween::MoveAxis(GetGameObject(), {.axis = tween::Axis::Y,
                                      .value = OriPositon.y,
                                      .speed = speed / 5.0f,
                                      .isLocal = true,
                                      .onComplete = {machine, "OnCompleteRowMove"}});
}

const engine::Sprite* TuXing::SpriteFor(TxType type) const {
    const LaoHuJiComponent* machine = laoHuJiComponent.Get();
    if (!machine) return nullptr;
    const int index = static_cast<int>(type) - 1;
    // With only two sprites loaded, Three gives index 2 and is refused. Null gives −1, which the
    // test on the type catches.
    if (type < TxType::One || type > TxType::Three || index >= static_cast<int>(machine->TxSprite.size()))
        return nullptr;
    return machine->TxSprite[static_cast<std::size_t>(index)];
}

}  // namespace game
