// Desktop analytics: each report is a line in the log (ids and parameter names only).
#pragma once

#include <string_view>

#include "sdk/plugin/QBAnalysisPlugin.h"

namespace QBPluginSDK::Desktop {

class DesktopAnalysisPlugin : public QBAnalysisPlugin {
  public:
    explicit DesktopAnalysisPlugin(bool log) : log_(log) {}
    // From the decrypted analytics configuration; `source` names it in error lines.
    static DesktopAnalysisPlugin FromConfig(std::string_view text, std::string_view source);

    void CustomEvent(const std::string& eventID, const AnalyticsParameters* parameters) override;
    void onBegin(const std::string& missionID) override;
    void onCompleted(const std::string& missionID) override;
    void onFaild(const std::string& missionID, const std::string& failedCause) override;

    bool Logs() const { return log_; }

  private:
    void Write(const std::string& line) const;
    bool log_ = true;
};

}  // namespace QBPluginSDK::Desktop
