// A named list of points in the scene that path tweens follow (MovePath). The path is known
// by its name while the component is enabled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tween {

class TweenPath : public engine::Component {
    TB_COMPONENT(TweenPath)
  public:
    std::string pathName;
    // World positions (local ones for a local path tween), in order.
    std::vector<engine::Vector3> nodes;

    // The enabled path of that name; the one enabled last when several share it.
    static const TweenPath* Find(std::string_view name);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tween
