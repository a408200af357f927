#include "hints/TipMgr.h"

#include "engine/reflect/Register.h"

namespace game {

TB_REGISTER(TipMgr, engine::Component) {}

void TipMgr::ResetTipUIInfo() {}

}  // namespace game
