/*
 * Stands in for third-party SDK calls by logging them. The configured names only decide whether a
 * call is logged as information or as a warning.
 */
#include "sdk/desktop/DesktopOtherSDKPlugin.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace QBPluginSDK::Desktop {

// Never fails: broken text or a wrong "sdks" type is reported and gives an empty set, and a
// missing key gives one silently. Duplicate names collapse in the set.
DesktopOtherSDKPlugin DesktopOtherSDKPlugin::FromConfig(std::string_view text, std::string_view source) {
    const std::string where(source);
    std::set<std::string> sdks;
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error(where + ": not a JSON object");
        return DesktopOtherSDKPlugin(std::move(sdks));
    }
    const auto list = root.find("sdks");
    if (list == root.end()) return DesktopOtherSDKPlugin(std::move(sdks));
    if (!list->is_array()) {
        engine::Log::Error(where + ": sdks: must be an array of names");
        return DesktopOtherSDKPlugin(std::move(sdks));
    }
    // A bad entry is reported by its index and skipped, so ["a", 5, "b"] logs sdks[1] and keeps a
    // and b.
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& name = (*list)[i];
        if (name.is_string())
            sdks.insert(name.get<std::string>());
        else
            engine::Log::Error(where + ": sdks[" + std::to_string(i) + "]: must be a name");
    }
    return DesktopOtherSDKPlugin(std::move(sdks));
}

void DesktopOtherSDKPlugin::CustomMethod(const std::string& sdkName, const std::string& methodName,
                                         const std::optional<std::vector<std::string>>& methodData) {
    // Absent data counts as 0 values, the same as an empty list; the log gets the number, not the
    // contents.
    const std::size_t count = methodData ? methodData->size() : 0;
    const std::string call = "CustomMethod " + sdkName + "." + methodName + " with " + std::to_string(count) +
                             (count == 1 ? " value" : " values");
    if (sdks_.contains(sdkName))
        engine::Log::Info(call);
    else
        engine::Log::Warning(call + ": this build carries no SDK \"" + sdkName + "\"");
}

}  // namespace QBPluginSDK::Desktop
