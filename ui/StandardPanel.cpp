/*
 * Registers the panel under BasePanel, with no fields of its own.
 */
#include "ui/StandardPanel.h"

#include "engine/reflect/Register.h"

namespace game {

TB_REGISTER(StandardPanel, BasePanel) {}

}  // namespace game
