/*
 * Gives panels their shared way to appear and disappear, by setting the alpha and touch blocking
 * of one canvas group. Both directions fetch the group through the same cached look-up. Without a
 * group they log an error and change nothing.
 */
#include "ui/BasePanel.h"

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

TB_REGISTER(BasePanel, engine::Component) {
    r.Field("canvasGroup", &BasePanel::canvasGroup);
}

engine::CanvasGroup* BasePanel::PanelCanvasGroup() {
    // A group that is already set wins; the search result is stored, so later calls skip it.
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) engine::Log::Error("panel " + Name() + " has no CanvasGroup to show and hide it");
    return canvasGroup.Get();
}

void BasePanel::SetButtonShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->GetGameObject()->SetActive(shown);
}

void BasePanel::ShowByCanvasGroup() {
    if (engine::CanvasGroup* group = PanelCanvasGroup()) {
        group->alpha = 1.0f;
        group->blocksRaycasts = true;
    }
}

void BasePanel::HideByCanvasGroup() {
    if (engine::CanvasGroup* group = PanelCanvasGroup()) {
        group->blocksRaycasts = false;
        group->alpha = 0.0f;
    }
}

}  // namespace game
