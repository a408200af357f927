/*
 * Registers the clipping component for reflection; it has no fields.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/reflect/Register.h"

namespace engine {

TB_REGISTER(RectMask2D, Component) {}

}  // namespace engine
