#include "sdk/facade/ChannelManager.h"

#include "engine/resources/Resources.h"
#include "sdk/facade/ChannelInfoVo.h"

namespace game {

void ChannelManager::Init(const std::string& channelCfgPath) {
    if (!loadedPath_.empty() && loadedPath_ == channelCfgPath) return;
    if (QBChannel::ChannelInfoVoCfgMgr::SP().Init(engine::Resources::LoadText(channelCfgPath)))
        loadedPath_ = channelCfgPath;
}

}  // namespace game
