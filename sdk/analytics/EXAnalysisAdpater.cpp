/*
 * Hands each report to the analytics plug-in that the SDK manager returns at that moment. Nothing
 * is cached or queued here, so a report made without a plug-in is lost, while later ones go
 * through once there is one.
 */
#include "sdk/analytics/EXAnalysisAdpater.h"

#include "sdk/plugin/QBPluginSDKMgr.h"

namespace game {

using QBPluginSDK::QBPluginSDKMgr;

void EXAnalysisAdpater::CustomEvent(const std::string& eventID,
                                    const QBPluginSDK::AnalyticsParameters* parameters) {
    // A null `parameters` is passed on unchanged.
    if (auto plugin = QBPluginSDKMgr::QBAnalysisPlugin()) plugin->CustomEvent(eventID, parameters);
}

void EXAnalysisAdpater::onBegin(const std::string& missionID) {
    if (auto plugin = QBPluginSDKMgr::QBAnalysisPlugin()) plugin->onBegin(missionID);
}

void EXAnalysisAdpater::onCompleted(const std::string& missionID) {
    if (auto plugin = QBPluginSDKMgr::QBAnalysisPlugin()) plugin->onCompleted(missionID);
}

void EXAnalysisAdpater::onFaild(const std::string& missionID, const std::string& cause) {
    if (auto plugin = QBPluginSDKMgr::QBAnalysisPlugin()) plugin->onFaild(missionID, cause);
}

}  // namespace game
