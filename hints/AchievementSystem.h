// The achievement system the facade creates and owns beside the level system. Its cards and
// their views come with the achievement catalogue.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/IGameSystem.h"

namespace game {

class CardEvent;

class AchievementSystem : public IGameSystem {
  public:
    const std::vector<engine::Ref<CardEvent>>& CardEvents() const { return cardEvents_; }
    // Unlocks the card with that id.
    void UpdateCardInfo(int id);

  private:
    std::vector<engine::Ref<CardEvent>> cardEvents_;
};

}  // namespace game
