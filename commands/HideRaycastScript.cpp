/*
 * Runs through the object's graphics once, at start, so one added later keeps its own
 * raycastTarget; with none, nothing happens.
 */
#include "commands/HideRaycastScript.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Graphic.h"

namespace game {

TB_REGISTER(HideRaycastScript, engine::Component) {}

void HideRaycastScript::Start() {
    std::vector<engine::Graphic*> graphics;
    GetGameObject()->GetComponents(graphics);
    for (engine::Graphic* graphic : graphics) graphic->raycastTarget = false;
}

}  // namespace game
