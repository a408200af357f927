/*
 * Registers the answer view component with no reflected fields.
 */
#include "hints/TipEvent.h"

#include "engine/reflect/Register.h"

namespace game {

TB_REGISTER(TipEvent, engine::Component) {}

}  // namespace game
