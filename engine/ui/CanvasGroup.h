// Opacity and touch rules for a UI subtree: alpha multiplies down the tree; a group that does
// not block raycasts lets touches through every graphic below it; a non-interactable group
// disables the buttons and sliders below it. ignoreParentGroups starts the rules afresh here.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
    TB_COMPONENT(CanvasGroup)
  public:
    CanvasGroup() { AddRole(kCanvasGroupRole); }

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the groups on `object` and above it let its selectables be used.
    static bool AllowsInteraction(const GameObject* object);
};

}  // namespace engine
