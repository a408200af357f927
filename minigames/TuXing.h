// One picture of a slot-machine reel. A spin drops it to y = −1, scrolls it from y = 2 down to
// −1 over and over for waitTime seconds, then lets it settle back on its own height showing the
// previous symbol of the cycle; during a coin spin it halts where it is on the Two picture.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "minigames/TxType.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class LaoHuJiComponent;

class TuXing : public engine::Component {
    TB_COMPONENT(TuXing)
  public:
    TxType CurrTxType = TxType::Null;
    TxType TrueTxType = TxType::Null;
    // Set by the machine when it wakes.
    engine::Ref<LaoHuJiComponent> laoHuJiComponent;

    void Start() override;

    void MoveTx();
    void OnFirstMoveComplete();
    void StopTurnAni();

  private:
    // The sprite that shows a symbol: One, Two, Three at entries 0, 1, 2; null for other symbols.
    const engine::Sprite* SpriteFor(TxType type) const;

    float speed = 0.0f;
    float waitTime = 0.0f;
    engine::Vector2 OriPositon{0.0f, 0.0f};
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
};

}  // namespace game
