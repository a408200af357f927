/*
 * Turns analytics calls into log lines, all passing through Write, which drops them when logging
 * is off. The switch is set once, at construction.
 */
#include "sdk/desktop/DesktopAnalysisPlugin.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace QBPluginSDK::Desktop {

// Parsing runs without exceptions, so broken text comes back as a discarded value. Logging stays
// on unless "log" is exactly false: a missing key is accepted silently, while {"log": 1} is
// reported and still logs.
DesktopAnalysisPlugin DesktopAnalysisPlugin::FromConfig(std::string_view text, std::string_view source) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error(std::string(source) + ": not a JSON object");
        return DesktopAnalysisPlugin(true);
    }
    const auto log = root.find("log");
    if (log == root.end()) return DesktopAnalysisPlugin(true);
    if (!log->is_boolean()) {
        engine::Log::Error(std::string(source) + ": log: must be true or false");
        return DesktopAnalysisPlugin(true);
    }
    return DesktopAnalysisPlugin(log->get<bool>());
}

void DesktopAnalysisPlugin::Write(const std::string& line) const {
    if (log_) engine::Log::Info("analytics: " + line);
}

void DesktopAnalysisPlugin::CustomEvent(const std::string& eventID, const AnalyticsParameters* parameters) {
    std::string line = "event \"" + eventID + "\"";
    // The parameters may be null or empty; otherwise only names are written, so the line shows no
    // values.
    if (parameters && !parameters->empty()) {
        line += " with";
        for (const auto& [name, value] : *parameters) line += " " + name;
    }
    Write(line);
}

void DesktopAnalysisPlugin::onBegin(const std::string& missionID) {
    Write("begin \"" + missionID + "\"");
}

void DesktopAnalysisPlugin::onCompleted(const std::string& missionID) {
    Write("completed \"" + missionID + "\"");
}

void DesktopAnalysisPlugin::onFaild(const std::string& missionID, const std::string& failedCause) {
    Write("failed \"" + missionID + "\": " + failedCause);
}

}  // namespace QBPluginSDK::Desktop
