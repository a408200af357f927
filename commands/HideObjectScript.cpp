/*
 * Fades through the object's own image before hiding it; an object without one skips the fade but
 * is still hidden.
 */
#include "commands/HideObjectScript.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "ui/EngineTool.h"

namespace game {

TB_REGISTER(HideObjectScript, engine::Component) {}

void HideObjectScript::Start() {
    if (auto* image = GetComponent<engine::Image>()) EngineTool::FadeImgIncludeChilds(image, false, false);
    GetGameObject()->SetActive(false);
}

}  // namespace game
