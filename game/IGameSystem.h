// Base of the game systems the facade creates and owns for the scene's lifetime.
#pragma once

#include "engine/core/Object.h"

namespace game {

class GameFacade;

class IGameSystem {
  public:
    virtual ~IGameSystem() = default;

    // Base: remembers the facade.
    virtual void Init();
    virtual void Update() {}
    virtual void Release() {}

  protected:
    engine::Ref<GameFacade> mGameFacade;
};

}  // namespace game
