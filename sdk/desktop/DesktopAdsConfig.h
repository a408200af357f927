// The desktop advert network's units, read from the decrypted ads configuration
// (the schema is in sdk/desktop/README.md).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace QBPluginSDK::Desktop {

enum class DesktopAdKind { Banner, Rectangle, Interstitial, RewardedVideo };

struct DesktopAdUnitConfig {
    DesktopAdKind kind = DesktopAdKind::Banner;
    double loadSeconds = 1.0;
    // The first N loads fail; negative: all do.
    int failLoads = 0;
    std::string failReason = "no fill";
    bool permission = true;
    int width = 0;
    int height = 0;
    double videoSeconds = 15.0;
    float rewardAmount = 1.0f;
};

struct DesktopAdsConfig {
    std::map<std::string, DesktopAdUnitConfig> units;

    // `source` names the text in error lines ("QBADSCfg", a file path). A text that is not
    // the schema's JSON is logged as an error and gives no units; a bad unit is logged and
    // left out.
    static DesktopAdsConfig Parse(std::string_view text, std::string_view source);
};

const char* DesktopAdKindName(DesktopAdKind kind);

}  // namespace QBPluginSDK::Desktop
