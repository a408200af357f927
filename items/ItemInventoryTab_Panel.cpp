/*
 * Switches the bar's touch input through its canvas group, which is looked up on the own object
 * when the field is unset.
 */
#include "items/ItemInventoryTab_Panel.h"

#include "engine/reflect/Register.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

TB_REGISTER(ItemInventoryTab_Panel, BasePanel) {
    r.Method("EnablePanelRaycasts", &ItemInventoryTab_Panel::EnablePanelRaycasts);
}

void ItemInventoryTab_Panel::EnablePanelRaycasts(std::string b) {
    engine::CanvasGroup* group = canvasGroup ? canvasGroup.Get() : GetComponent<engine::CanvasGroup>();
    if (group) group->blocksRaycasts = b == "true";
}

}  // namespace game
