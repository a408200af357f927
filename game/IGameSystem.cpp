/*
 * Gives a game system its reference to the scene's facade.
 */
#include "game/IGameSystem.h"

#include "game/GameFacade.h"

namespace game {

void IGameSystem::Init() {
    mGameFacade = GameFacade::Instance();
}

}  // namespace game
