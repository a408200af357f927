// Two background tiles that scroll endlessly: each physics step both move along their own axes,
// and a tile that has run past EndPos goes back to StartPos with its overshoot kept, so the two
// stay joined without a gap. Horizontal tiles run towards smaller x, vertical ones towards
// smaller y.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class BGMove : public engine::Component {
    TB_COMPONENT(BGMove)
  public:
    float speed = 3.0f;
    engine::Ref<engine::Transform> BG1;
    engine::Ref<engine::Transform> BG2;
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
