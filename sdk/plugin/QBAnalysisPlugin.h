// The native SDK's analytics plug-in.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace QBPluginSDK {

// Parameter values are text or numbers: the native side receives numbers as doubles.
using AnalyticsValue = std::variant<std::string, std::int64_t, double>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

class QBAnalysisPlugin {
  public:
    virtual ~QBAnalysisPlugin() = default;
    // `parameters` may be null: no parameters.
    virtual void CustomEvent(const std::string& eventID, const AnalyticsParameters* parameters) = 0;
    virtual void onBegin(const std::string& missionID) = 0;
    virtual void onCompleted(const std::string& missionID) = 0;
    virtual void onFaild(const std::string& missionID, const std::string& failedCause) = 0;
};

// A number's text form, as the native side parses it ("3", "2.5").
std::string AnalyticsValueText(const AnalyticsValue& value);

}  // namespace QBPluginSDK
