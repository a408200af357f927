// The game's analytics facade: reports go to the installed adapter, or nowhere.
#pragma once

#include <memory>
#include <string>

#include "sdk/plugin/QBAnalysisPlugin.h"

namespace game {

class IAnalysisAdapter;

class EXAnalysis {
  public:
    // Installs `adapter`, replacing any previous one (null: none).
    static void Init(std::unique_ptr<IAnalysisAdapter> adapter);
    static IAnalysisAdapter* Adapter() { return m_AnalysisAdapter.get(); }

    static void CustomEvent(const std::string& eventID,
                            const QBPluginSDK::AnalyticsParameters* parameters = nullptr);
    static void onBegin(const std::string& missionID);
    static void onCompleted(const std::string& missionID);
    static void onFaild(const std::string& missionID, const std::string& cause);

  private:
    static inline std::unique_ptr<IAnalysisAdapter> m_AnalysisAdapter;
};

}  // namespace game
