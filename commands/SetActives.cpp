/*
 * Reads the on/off value once at entry and applies it first to the listed objects and then to
 * those found by tag; the summary text follows the same order.
 */
#include "commands/SetActives.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"
#include "flow/Menu.h"

namespace game {

TB_REGISTER(SetActives, flow::Command) {
    r.Field("targetObjects", &SetActives::targetObjects);
    r.Field("targetTag", &SetActives::targetTag);
    r.Field("activeState", &SetActives::activeState);
}
FLOW_MENU(SetActives, flow::MenuKind::Command, "Scripting", "Set Actives All",
          "Sets a list of game objects, and every active object with a tag, active or inactive.")

void SetActives::OnEnter() {
    const bool active = activeState.Value();
    // Empty entries in the list are passed over.
    for (const engine::Ref<engine::GameObject>& target : targetObjects)
        if (target) target->SetActive(active);
    // The search comes after the list has been switched, so a tagged object that the list has just
    // turned on can be found too.
    std::vector<engine::GameObject*> tagged;
    if (!targetTag.empty() && engine::GameObject::FindGameObjectsWithTag(targetTag, tagged))
        for (engine::GameObject* object : tagged) object->SetActive(active);
    Continue();
}

std::string SetActives::GetSummary() const {
    const char* verb = activeState.Value() ? "   Enable " : "   Disable ";
    // The list takes precedence over the tag: with 3 entries the text gives only that count, in
    // which empty entries are included.
    if (!targetObjects.empty()) return verb + std::to_string(targetObjects.size()) + "  objects.";
    if (!targetTag.empty()) return std::string(verb) + "Tag:" + targetTag + "  objects.";
    return "   No targetObjects";
}

}  // namespace game
