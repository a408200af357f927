#include "hints/AchievementSystem.h"

#include "engine/reflect/Register.h"
#include "hints/CardEvent.h"

namespace game {

TB_REGISTER(CardEvent, engine::Component) {}

void AchievementSystem::UpdateCardInfo(int) {}

}  // namespace game
