/*
 * Runs the handler's block straight from Start, so it holds no event subscription and has nothing
 * to undo.
 */
#include "flow/handlers/GameStarted.h"

#include "engine/reflect/Register.h"
#include "flow/Menu.h"

namespace flow {

TB_REGISTER(GameStarted, EventHandler) {}
FLOW_MENU(GameStarted, MenuKind::EventHandler, "Flow", "Game Started",
          "Runs the block once, when the scene (or the level) holding the flowchart starts.")

void GameStarted::Start() {
    ExecuteBlock();
}

}  // namespace flow
