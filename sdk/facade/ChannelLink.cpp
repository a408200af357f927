/*
 * On start, passes the row ID to ChannelManager with Go, or its own object when Go is empty.
 */
#include "sdk/facade/ChannelLink.h"

#include "engine/reflect/Register.h"
#include "sdk/facade/ChannelManager.h"

namespace game {

TB_REGISTER(ChannelLink, engine::Component) {
    r.Field("ID", &ChannelLink::ID);
    r.Field("Go", &ChannelLink::Go);
}

void ChannelLink::Start() {
    ChannelManager::SP().Awake(ID, Go ? Go.Get() : GetGameObject());
}

}  // namespace game
