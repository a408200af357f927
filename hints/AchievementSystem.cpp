/*
 * Pairs achievement cards with the views that show them and rewrites the catalogue when a card is
 * unlocked. Init collects the views, loads the cards and binds view i to card i, in that order.
 * Views hold bare pointers into cards_, so they are unbound before the cards or the list of views
 * are replaced.
 */
#include "hints/AchievementSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/GameFacade.h"
#include "hints/Achievement_Panel.h"
#include "hints/CardEvent.h"

namespace game {

AchievementSystem::~AchievementSystem() {
    // The views outlive the cards they point to when the scene is torn down after us.
    UnbindViews();
}

void AchievementSystem::UnbindViews() {
    for (const engine::Ref<CardEvent>& view : cardEvents_)
        if (view) view->Card = nullptr;
}

void AchievementSystem::Init() {
    IGameSystem::Init();
    CollectViews();
    LoadCards();
    DataBindCards();
}

void AchievementSystem::CollectViews() {
    // Has to come before clear(), which empties the list UnbindViews goes through.
    UnbindViews();
    cardEvents_.clear();
    auto* panel = mGameFacade ? dynamic_cast<Achievement_Panel*>(mGameFacade->AchievementPanel()) : nullptr;
    engine::GameObject* grid = panel ? panel->ChangCard_Grid.Get() : nullptr;
    if (!grid) {
        engine::Log::Error(
            "achievements: the achievements panel has no ChangCard_Grid, so there are no card views");
        return;
    }
    // The warm-up left the panel inactive: its views are collected anyway.
    std::vector<CardEvent*> found;
    grid->GetComponentsInChildren<CardEvent>(found, true);
    cardEvents_.assign(found.begin(), found.end());
}

void AchievementSystem::LoadCards() {
    // Loading can move the cards in memory. The views stay without a card until DataBindCards
    // runs.
    UnbindViews();
    copy_.Load(&ParseCards, cards_);
}

void AchievementSystem::DataBindCards() {
    if (cardEvents_.size() != cards_.size())
        engine::Log::Error(copy_.FilePath() + ": " + std::to_string(cards_.size()) + " cards for " +
                           std::to_string(cardEvents_.size()) + " card views; the extra ones stay empty");
    // With 8 cards and 10 views, views 8 and 9 keep a null Card.
    for (std::size_t i = 0; i < cardEvents_.size() && i < cards_.size(); ++i) {
        CardEvent* view = cardEvents_[i].Get();
        if (!view) continue;
        view->Card = &cards_[i];
        if (cards_[i].UnLock) view->ShowUnlocked();
    }
}

void AchievementSystem::UpdateCardInfo(int id) {
    for (const engine::Ref<CardEvent>& ref : cardEvents_) {
        CardEvent* view = ref.Get();
        // Unlocked cards are passed over, so if two cards share the id, a second call unlocks the
        // second one.
        if (!view || !view->Card || view->Card->Id != id || view->Card->UnLock) continue;
        view->Card->UnLock = true;
        view->ShowUnlocked();
        break;
    }
    copy_.Save(WriteCards(cards_));
}

}  // namespace game
