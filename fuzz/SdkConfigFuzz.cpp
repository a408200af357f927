// The three SDK configuration texts as the desktop SDK reads them (advert units, analytics,
// other SDKs): a text that is not the schema's is logged naming its source, a bad unit is left
// out, and every number a unit keeps is finite and in its documented range.
#include <cmath>
#include <string>

#include "sdk/desktop/DesktopAdsConfig.h"
#include "sdk/desktop/DesktopAnalysisPlugin.h"
#include "sdk/desktop/DesktopOtherSDKPlugin.h"
#include "support/FuzzHarness.h"

namespace {

using QBPluginSDK::Desktop::DesktopAdUnitConfig;

constexpr const char* kReader = "SDK configuration";

bool InRange(const DesktopAdUnitConfig& unit) {
    return std::isfinite(unit.loadSeconds) && unit.loadSeconds >= 0 && std::isfinite(unit.videoSeconds) &&
           unit.videoSeconds > 0 && std::isfinite(unit.rewardAmount) && unit.width >= 0 && unit.height >= 0;
}

// Every error line the read logged names the configuration it is about.
void RequireErrorsName(const engine::LogCapture& log, std::string_view source) {
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Error)
            fuzzing::Require(line.message.find(source) != std::string::npos, kReader,
                             "an error that does not name its configuration: " + line.message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (engine::Log::SetQuiet(true), true);
    (void)ready;
    const std::string_view text = fuzzing::AsText(data, size);
    fuzzing::WithoutEscapingExceptions(kReader, [&] {
        engine::LogCapture log;
        const auto ads = QBPluginSDK::Desktop::DesktopAdsConfig::Parse(text, "QBADSCfg");
        RequireErrorsName(log, "QBADSCfg");
        for (const auto& [id, unit] : ads.units)
            fuzzing::Require(InRange(unit), kReader, "advert unit \"" + id + "\" kept a number out of range");
    });
    fuzzing::WithoutEscapingExceptions(kReader, [&] {
        engine::LogCapture log;
        QBPluginSDK::Desktop::DesktopAnalysisPlugin::FromConfig(text, "QBAnalyticsCfg");
        RequireErrorsName(log, "QBAnalyticsCfg");
    });
    fuzzing::WithoutEscapingExceptions(kReader, [&] {
        engine::LogCapture log;
        QBPluginSDK::Desktop::DesktopOtherSDKPlugin::FromConfig(text, "QBOtherSDKCfg");
        RequireErrorsName(log, "QBOtherSDKCfg");
    });
    return 0;
}
