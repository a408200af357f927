/*
 * Passes each report straight to the adapter held in a static pointer; with none installed the
 * report is dropped, not queued, so Init has to run before the first report that matters.
 */
#include "sdk/analytics/EXAnalysis.h"

#include "sdk/analytics/IAnalysisAdapter.h"

namespace game {

void EXAnalysis::Init(std::unique_ptr<IAnalysisAdapter> adapter) {
    // The assignment destroys the previous adapter, so a pointer obtained earlier from Adapter()
    // must not be used afterwards.
    m_AnalysisAdapter = std::move(adapter);
}

void EXAnalysis::CustomEvent(const std::string& eventID, const QBPluginSDK::AnalyticsParameters* parameters) {
    if (m_AnalysisAdapter) m_AnalysisAdapter->CustomEvent(eventID, parameters);
}

void EXAnalysis::onBegin(const std::string& missionID) {
    if (m_AnalysisAdapter) m_AnalysisAdapter->onBegin(missionID);
}

void EXAnalysis::onCompleted(const std::string& missionID) {
    if (m_AnalysisAdapter) m_AnalysisAdapter->onCompleted(missionID);
}

void EXAnalysis::onFaild(const std::string& missionID, const std::string& cause) {
    if (m_AnalysisAdapter) m_AnalysisAdapter->onFaild(missionID, cause);
}

}  // namespace game
