// Calls to vendor services that the native SDK wraps (real-name check, game centres).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace QBPluginSDK {

class QBOtherSDKPlugin {
  public:
    virtual ~QBOtherSDKPlugin() = default;
    // `methodData` may be absent (the native side receives null).
    virtual void CustomMethod(const std::string& sdkName, const std::string& methodName,
                              const std::optional<std::vector<std::string>>& methodData) {
        (void)sdkName;
        (void)methodName;
        (void)methodData;
    }
};

}  // namespace QBPluginSDK
