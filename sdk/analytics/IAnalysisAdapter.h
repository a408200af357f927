// An analytics back end behind the static facade EXAnalysis.
#pragma once

#include <string>

#include "sdk/plugin/QBAnalysisPlugin.h"

namespace game {

class IAnalysisAdapter {
  public:
    virtual ~IAnalysisAdapter() = default;
    // `parameters` may be null: none.
    virtual void CustomEvent(const std::string& eventID,
                             const QBPluginSDK::AnalyticsParameters* parameters) = 0;
    virtual void onBegin(const std::string& missionID) = 0;
    virtual void onCompleted(const std::string& missionID) = 0;
    virtual void onFaild(const std::string& missionID, const std::string& cause) = 0;
};

}  // namespace game
