/*
 * Decides whether an object may be used by walking from it up through its parents' enabled groups.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"

namespace engine {

TB_REGISTER(CanvasGroup, Component) {
    r.Field("alpha", &CanvasGroup::alpha);
    r.Field("interactable", &CanvasGroup::interactable);
    r.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    r.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const GameObject* current = object; current; current = current->Parent()) {
        const CanvasGroup* group = current->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        // Checked before ignoreParentGroups, so a non-interactable group blocks even when it
        // ignores its parents; an interactable one that ignores them ends the walk.
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

}  // namespace engine
