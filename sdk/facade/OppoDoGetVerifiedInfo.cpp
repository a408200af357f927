/*
 * Sends "DoGetVerifiedInfo" through OppoGameCenter on start and ignores whether the call went out.
 */
#include "sdk/facade/OppoDoGetVerifiedInfo.h"

#include "engine/reflect/Register.h"
#include "sdk/facade/OppoGameCenter.h"

namespace game {

TB_REGISTER(OppoDoGetVerifiedInfo, engine::Component) {}

void OppoDoGetVerifiedInfo::Start() {
    OppoGameCenter::Call("DoGetVerifiedInfo");
}

}  // namespace game
