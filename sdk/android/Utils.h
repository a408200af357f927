// Fully qualified Java names the bridge opens: the native SDK's (its package is a build
// setting) and the game's own glue classes that implement the SDK's callback interfaces.
#pragma once

#include <string>

namespace QBPluginSDK::Android {

class Utils {
  public:
    static const std::string QBPluginSDKClassName;
    static const std::string QBADSListenerClassName;
    static const std::string QBPluginListenerClassName;

    // Our glue: Java classes whose interface methods are native and land in the proxies.
    static const std::string QBADSListenerProxyClassName;
    static const std::string QBPluginListenerProxyClassName;
};

}  // namespace QBPluginSDK::Android
