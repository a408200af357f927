/*
 * Tests the channel name, then the plug-in, and forwards the method name without data; true means
 * the call was handed over, not that it was answered.
 */
#include "sdk/facade/OppoGameCenter.h"

#include <optional>

#include "sdk/plugin/QBOtherSDKPlugin.h"
#include "sdk/plugin/QBPluginSDKMgr.h"

namespace game {

bool OppoGameCenter::Call(const char* methodName) {
    if (QBPluginSDK::QBPluginSDKMgr::ChannelName() != kChannel) return false;
    const auto plugin = QBPluginSDK::QBPluginSDKMgr::QBOtherSDKPlugin();
    if (!plugin) return false;
    plugin->CustomMethod("OppoGameCenter", methodName, std::nullopt);
    return true;
}

}  // namespace game
