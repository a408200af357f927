// The achievement system the facade creates and owns beside the level system: the card
// catalogue and the card views of the achievements panel, paired by position (view i shows
// card i).
//
// The catalogue ships as "Jsons/Card" and lives, from the first start on, in "/Card.json" of
// the persistent data directory, rewritten whole on every unlock.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/IGameSystem.h"
#include "game/ProgressCatalogue.h"
#include "hints/Card.h"

namespace game {

class CardEvent;

class AchievementSystem : public IGameSystem {
  public:
    static constexpr const char* kCatalogueResource = "Jsons/Card";
    static constexpr const char* kCatalogueFileName = "/Card.json";

    ~AchievementSystem() override;

    // Collects the views under the achievements panel's card container, loads the catalogue and
    // pairs views and cards.
    void Init() override;
    void LoadCards();
    // Shows the earned cards' pictures; locked cards keep the scene's lock picture.
    void DataBindCards();
    // Unlocks the first still locked card with that id, then rewrites the file (also when none
    // changed).
    void UpdateCardInfo(int id);

    const std::vector<Card>& Cards() const { return cards_; }
    const std::vector<engine::Ref<CardEvent>>& CardEvents() const { return cardEvents_; }
    const std::string& card_FilePath() const { return copy_.FilePath(); }

  private:
    void CollectViews();
    void UnbindViews();

    std::vector<Card> cards_;
    std::vector<engine::Ref<CardEvent>> cardEvents_;
    ProgressCatalogue copy_{{.resource = kCatalogueResource,
                             .fileName = kCatalogueFileName,
                             .identityKey = "Id",
                             .progressKeys = {"UnLock"}}};
};

}  // namespace game
