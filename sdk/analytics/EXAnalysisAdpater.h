// The one analytics adapter: forwards to the native SDK's analytics plug-in.
#pragma once

#include "sdk/analytics/IAnalysisAdapter.h"

namespace game {

class EXAnalysisAdpater : public IAnalysisAdapter {
  public:
    // Each call reads the current plug-in; none (no analytics configured): dropped.
    void CustomEvent(const std::string& eventID, const QBPluginSDK::AnalyticsParameters* parameters) override;
    void onBegin(const std::string& missionID) override;
    void onCompleted(const std::string& missionID) override;
    void onFaild(const std::string& missionID, const std::string& cause) override;
};

}  // namespace game
