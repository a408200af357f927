/*
 * Creates a recorder, keeps a reference to it and then moves the unique_ptr into the manager. The
 * order matters, as the pointer is empty after the move; the reference must not be used once the
 * recorder is replaced.
 */
#include "RecordingSdk.h"

#include <memory>

#include "sdk/ads/EXADSManager.h"
#include "sdk/analytics/EXAnalysis.h"

namespace game_test {

RecordingAds& RecordingAds::Install() {
    auto ads = std::make_unique<RecordingAds>();
    RecordingAds& installed = *ads;
    game::EXADSManager::Init(std::move(ads));
    return installed;
}

void RecordingAds::Uninstall() {
    game::EXADSManager::Init(nullptr);
}

RecordingAnalytics& RecordingAnalytics::Install() {
    auto analytics = std::make_unique<RecordingAnalytics>();
    RecordingAnalytics& installed = *analytics;
    game::EXAnalysis::Init(std::move(analytics));
    return installed;
}

void RecordingAnalytics::Uninstall() {
    game::EXAnalysis::Init(nullptr);
}

}  // namespace game_test
