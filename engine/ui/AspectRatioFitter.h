// Keeps a UI node at one shape, centred on its parent: EnvelopeParent makes it just cover the
// parent (a background that fills any screen, cut at the sides or ends, never stretched);
// FitInParent makes it just fit inside. Applied every frame with the canvas layout.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/FieldCodecFwd.h"

namespace engine {

enum class AspectMode { FitInParent = 0, EnvelopeParent = 1 };

class AspectRatioFitter : public Component {
    TB_COMPONENT(AspectRatioFitter)
  public:
    AspectMode aspectMode = AspectMode::EnvelopeParent;
    // Width over height.
    float aspectRatio = 1.0f;

    void Apply();
    static void ApplyAll();

    void OnEnable() override;
    void OnDisable() override;

  private:
    static std::vector<AspectRatioFitter*>& EnabledList();
};

TB_DECLARE_VALUE_CODEC(AspectMode);

}  // namespace engine
