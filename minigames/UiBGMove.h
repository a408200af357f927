// Two interface tiles that scroll endlessly, like BGMove but towards larger x: a tile whose local
// x has reached EndPos.x goes back to StartPos with its overshoot kept. Vertical tiles move but
// never wrap.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class UiBGMove : public engine::Component {
    TB_COMPONENT(UiBGMove)
  public:
    float speed = 3.0f;
    engine::Ref<engine::RectTransform> BG1;
    engine::Ref<engine::RectTransform> BG2;
    engine::Vector2 Direction{0.0f, 0.0f};
    engine::Vector3 StartPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 EndPos{0.0f, 0.0f, 0.0f};
    bool isHorizontal = true;
    bool isStop = false;

    void FixedUpdate() override;
    void StopMove() { isStop = true; }
    void PlayMove() { isStop = false; }
};

}  // namespace game
