// Desktop vendor services: a call is a line in the log, without its data (player ids).
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "sdk/plugin/QBOtherSDKPlugin.h"

namespace QBPluginSDK::Desktop {

class DesktopOtherSDKPlugin : public QBOtherSDKPlugin {
  public:
    explicit DesktopOtherSDKPlugin(std::set<std::string> sdks) : sdks_(std::move(sdks)) {}
    // From the decrypted other-SDK configuration; `source` names it in error lines.
    static DesktopOtherSDKPlugin FromConfig(std::string_view text, std::string_view source);

    // Information for an SDK the build carries, a warning for any other.
    void CustomMethod(const std::string& sdkName, const std::string& methodName,
                      const std::optional<std::vector<std::string>>& methodData) override;

    const std::set<std::string>& Sdks() const { return sdks_; }

  private:
    std::set<std::string> sdks_;
};

}  // namespace QBPluginSDK::Desktop
