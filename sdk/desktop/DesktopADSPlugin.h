// A stand-in advert network for desktop builds. Units load after their configured delay
// (or fail), placed adverts show where the game put them, full-screen adverts stay until
// the player closes them; every callback comes from the network's worker thread.
//
// Its state is what a drawing layer needs: Screen() tells what is on screen and where,
// Close() is the full-screen advert's close button.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/desktop/DesktopAdsConfig.h"
#include "sdk/desktop/DesktopWorker.h"
#include "sdk/plugin/QBADSPlugin.h"

namespace QBPluginSDK {
class IQBADSListener;
}

namespace QBPluginSDK::Desktop {

// A banner or rectangle on screen; (x, y) is its centre in native screen pixels (origin
// top left, y downwards), as given by ForceUpdatePosition.
struct DesktopPlacedAd {
    std::string id;
    DesktopAdKind kind = DesktopAdKind::Banner;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The interstitial or rewarded video covering the screen.
struct DesktopFullScreenAd {
    std::string id;
    DesktopAdKind kind = DesktopAdKind::Interstitial;
    // Rewarded video: seconds until the reward is earned (0 once it is).
    double secondsLeft = 0.0;
    // Rewarded video: watched to the end, closing now reports "complete".
    bool rewardEarned = false;
};

struct DesktopAdScreen {
    std::vector<DesktopPlacedAd> placed;
    std::optional<DesktopFullScreenAd> fullScreen;
};

class DesktopADSPlugin : public QBADSPlugin {
  public:
    // `clock` empty: the steady wall clock. `scaleFactor`: screen pixels per unit of the
    // configured banner and rectangle sizes (the game passes 1 / its UI scale, so a placed
    // advert keeps its share of the screen on every screen size).
    explicit DesktopADSPlugin(DesktopAdsConfig config, DesktopWorker::Clock clock = {},
                              float scaleFactor = 1.0f);
    ~DesktopADSPlugin() override;

    void Create(const std::string& name) override;
    void LoadAds(const std::string& name) override;
    void ShowAds(const std::string& name) override;
    void HideAds(const std::string& name) override;
    bool AdsIsReady(const std::string& name) override;
    void ForceUpdatePosition(const std::string& name, int x, int y) override;
    void Destory(const std::string& name) override;
    bool IsPermission(const std::string& name) override;

    // Main thread (reads the screen size for banners never positioned).
    DesktopAdScreen Screen() const;
    // The player closes the full-screen advert: a rewarded video reports its reward
    // ("complete" once watched to the end, else "skipped"), then the advert closes.
    void Close();

    DesktopWorker& Worker() { return worker_; }

  private:
    struct Unit {
        std::optional<DesktopAdUnitConfig> config;
        bool loading = false;
        bool loaded = false;
        bool wanted = false;
        std::optional<std::pair<int, int>> position;
        int loadAttempts = 0;
        // Changes when the unit is destroyed and made again, so stale loads are dropped.
        std::uint64_t generation = 0;
    };
    struct FullScreen {
        std::string id;
        DesktopAdKind kind = DesktopAdKind::Interstitial;
        double startedAt = 0.0;
        double videoSeconds = 0.0;
        float rewardAmount = 0.0f;
        bool rewardEarned = false;
        std::uint64_t serial = 0;
    };

    Unit& UnitLocked(const std::string& name);
    void FinishLoad(const std::string& name, std::uint64_t generation);
    void FinishVideo(std::uint64_t serial);
    // Worker thread: hands a callback to the game's advert listener, if one is set.
    template <class Callback>
    static void Deliver(Callback callback);

    const DesktopAdsConfig config_;
    const float scaleFactor_;
    mutable std::mutex mutex_;
    std::map<std::string, Unit> units_;
    std::optional<FullScreen> fullScreen_;
    std::uint64_t nextGeneration_ = 1;
    std::uint64_t nextSerial_ = 1;
    // Last: stopped first on destruction, so no task outlives the state it uses.
    DesktopWorker worker_;
};

}  // namespace QBPluginSDK::Desktop
