/*
 * Activates its own object at start and passes that object's Image, if there is one, to EngineTool
 * to show it with its children.
 */
#include "commands/ShowObjectScript.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "ui/EngineTool.h"

namespace game {

TB_REGISTER(ShowObjectScript, engine::Component) {}

void ShowObjectScript::Start() {
    GetGameObject()->SetActive(true);
    if (auto* image = GetComponent<engine::Image>()) EngineTool::FadeImgIncludeChilds(image, true, true);
}

}  // namespace game
