/*
 * Simulates an advert network in memory: game calls change a map of units under one mutex, and
 * delayed worker tasks finish loads and videos and report to the listener. A placed unit is on
 * screen while it is both wanted and loaded, whereas a full-screen one spends its load when shown
 * and holds the single full-screen slot until it is closed or destroyed. Listener callbacks run
 * with the mutex released, so a listener may call back into the plug-in. Generation and serial
 * numbers let a delayed task notice that its unit or advert is gone or replaced.
 */
#include "sdk/desktop/DesktopADSPlugin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "sdk/plugin/IQBADSListener.h"
#include "sdk/plugin/QBPluginSDKMgr.h"

namespace QBPluginSDK::Desktop {
namespace {

constexpr double kUnknownUnitLoadSeconds = 1.0;

bool IsPlaced(DesktopAdKind kind) {
    return kind == DesktopAdKind::Banner || kind == DesktopAdKind::Rectangle;
}

}  // namespace

DesktopADSPlugin::DesktopADSPlugin(DesktopAdsConfig config, DesktopWorker::Clock clock, float scaleFactor)
    : config_(std::move(config)),
      // A factor that is no size at all draws the configured pixels.
      scaleFactor_(std::isfinite(scaleFactor) && scaleFactor > 0.0f ? scaleFactor : 1.0f),
      worker_(std::move(clock)) {}

DesktopADSPlugin::~DesktopADSPlugin() = default;

// The listener is looked up at delivery, not when the task was queued, so a callback goes to
// whichever listener is set by then, or is dropped.
template <class Callback>
void DesktopADSPlugin::Deliver(Callback callback) {
    if (IQBADSListener* listener = QBPluginSDKMgr::ADSListener()) callback(*listener);
}

// The caller must hold mutex_ for as long as it uses the reference. A name without configuration
// gets a unit too, so that its load can fail through the normal callback.
DesktopADSPlugin::Unit& DesktopADSPlugin::UnitLocked(const std::string& name) {
    auto [it, made] = units_.try_emplace(name);
    if (made) {
        auto config = config_.units.find(name);
        if (config != config_.units.end()) it->second.config = config->second;
        it->second.generation = nextGeneration_++;
    }
    return it->second;
}

// Calling this first is optional, as LoadAds and ForceUpdatePosition make a missing unit
// themselves; only this method warns about an unconfigured name.
void DesktopADSPlugin::Create(const std::string& name) {
    bool known = false;
    {
        std::lock_guard lock(mutex_);
        known = UnitLocked(name).config.has_value();
    }
    if (!known) engine::Log::Warning("desktop ads: the ads configuration has no unit \"" + name + "\"");
}

void DesktopADSPlugin::LoadAds(const std::string& name) {
    std::lock_guard lock(mutex_);
    Unit& unit = UnitLocked(name);
    // A repeated call while loading or loaded starts nothing and brings no callback of its own.
    if (unit.loading || unit.loaded) return;
    unit.loading = true;
    const double delay = unit.config ? unit.config->loadSeconds : kUnknownUnitLoadSeconds;
    // The task carries the name and generation instead of a pointer, because Destory may erase the
    // unit before the delay ends.
    worker_.After(delay, [this, name, generation = unit.generation] { FinishLoad(name, generation); });
}

void DesktopADSPlugin::FinishLoad(const std::string& name, std::uint64_t generation) {
    bool failed = true;
    std::string reason = "unknown unit";
    {
        std::lock_guard lock(mutex_);
        auto it = units_.find(name);
        // If a unit of generation 1 is destroyed while loading and made again as generation 2, the
        // first load ends here without a callback and leaves the new unit's flags alone.
        if (it == units_.end() || it->second.generation != generation) return;
        Unit& unit = it->second;
        unit.loading = false;
        // The count before this load is compared: with failLoads 2, attempts 0 and 1 fail and
        // attempt 2 succeeds. A unit without configuration keeps the initial failure and its
        // reason.
        const int attempt = unit.loadAttempts++;
        if (unit.config) {
            failed = unit.config->failLoads < 0 || attempt < unit.config->failLoads;
            reason = unit.config->failReason;
        }
        unit.loaded = !failed;
    }
    if (failed) {
        Deliver([&](IQBADSListener& listener) { listener.onAdFailedToLoad(name, reason); });
    } else {
        Deliver([&](IQBADSListener& listener) { listener.onAdLoaded(name); });
    }
}

void DesktopADSPlugin::ShowAds(const std::string& name) {
    std::string line;
    {
        std::lock_guard lock(mutex_);
        auto it = units_.find(name);
        if (it == units_.end() || !it->second.config) {
            line = "desktop ads: cannot show \"" + name + "\", no such unit";
        } else {
            Unit& unit = it->second;
            const DesktopAdUnitConfig& config = *unit.config;
            if (!config.permission) {
                line = "desktop ads: " + name + " refused, no permission";
            } else if (IsPlaced(config.kind)) {
                // A placed advert may be asked for before it has loaded; Screen() includes it as
                // soon as both flags are set.
                unit.wanted = true;
                line = "desktop ads: " + name + (unit.loaded ? " shown" : " will show once loaded");
            } else if (!unit.loaded || fullScreen_) {
                // The unit's state is untouched here, so one that was loaded keeps its load for a
                // later ShowAds.
                line = "desktop ads: " + name +
                       (unit.loaded ? " waits, another advert covers the screen" : " not loaded");
            } else {
                // Showing uses up the load, so the same unit needs another LoadAds before it can
                // be shown again.
                unit.loaded = false;
                FullScreen shown{name,  config.kind,  worker_.Now(), config.videoSeconds, config.rewardAmount,
                                 false, nextSerial_++};
                const bool video = config.kind == DesktopAdKind::RewardedVideo;
                // Queued even with no delay, since this thread still holds the mutex and callbacks
                // belong on the worker thread.
                worker_.After(0.0, [name, video] {
                    Deliver([&](IQBADSListener& listener) {
                        if (video) listener.onAdStarted(name);
                        listener.onAdOpened(name);
                    });
                });
                // Nothing cancels this timer when the advert closes early; the serial makes it
                // harmless.
                if (video)
                    worker_.After(config.videoSeconds,
                                  [this, serial = shown.serial] { FinishVideo(serial); });
                fullScreen_ = shown;
                line = "desktop ads: " + name + " covers the screen";
            }
        }
    }
    engine::Log::Info(line);
}

void DesktopADSPlugin::FinishVideo(std::uint64_t serial) {
    std::string id;
    {
        std::lock_guard lock(mutex_);
        // If video 1 is closed after 5 of its 15 seconds and video 2 opens, the timer of video 1
        // finds serial 2 here and must not earn video 2 its reward.
        if (!fullScreen_ || fullScreen_->serial != serial) return;
        fullScreen_->rewardEarned = true;
        id = fullScreen_->id;
    }
    Deliver([&](IQBADSListener& listener) { listener.onAdCompleted(id); });
}

void DesktopADSPlugin::Close() {
    std::optional<FullScreen> closed;
    {
        std::lock_guard lock(mutex_);
        // Taking the advert and emptying the slot is one step under the lock, so a second Close
        // finds nothing and reports nothing.
        closed.swap(fullScreen_);
    }
    if (!closed) return;
    engine::Log::Info(
        "desktop ads: " + closed->id + " closed" +
        (closed->kind == DesktopAdKind::RewardedVideo
             ? (closed->rewardEarned ? " after the whole video" : " before the end of the video")
             : ""));
    // The task owns a copy because the local is gone by the time it runs. The listener hears of
    // the reward before the closing.
    worker_.After(0.0, [closed = *closed] {
        Deliver([&](IQBADSListener& listener) {
            if (closed.kind == DesktopAdKind::RewardedVideo) {
                if (closed.rewardEarned)
                    listener.onAdRewarded(closed.id, "complete", closed.rewardAmount);
                else
                    listener.onAdRewarded(closed.id, "skipped", 0.0f);
            }
            listener.onAdClosed(closed.id);
        });
    });
}

void DesktopADSPlugin::HideAds(const std::string& name) {
    std::lock_guard lock(mutex_);
    auto it = units_.find(name);
    // The load and position are kept, so a placed advert can be shown again without loading. A
    // full-screen advert ignores this flag and stays open.
    if (it != units_.end()) it->second.wanted = false;
}

bool DesktopADSPlugin::AdsIsReady(const std::string& name) {
    std::lock_guard lock(mutex_);
    auto it = units_.find(name);
    return it != units_.end() && it->second.loaded;
}

void DesktopADSPlugin::ForceUpdatePosition(const std::string& name, int x, int y) {
    std::lock_guard lock(mutex_);
    UnitLocked(name).position = std::pair{x, y};
}

void DesktopADSPlugin::Destory(const std::string& name) {
    std::lock_guard lock(mutex_);
    units_.erase(name);
    // Destroying the unit on display frees the slot without a closing or reward callback.
    if (fullScreen_ && fullScreen_->id == name) fullScreen_.reset();
}

bool DesktopADSPlugin::IsPermission(const std::string& name) {
    // No lock is needed: config_ is const after construction. An unconfigured name has no
    // permission.
    auto config = config_.units.find(name);
    return config != config_.units.end() && config->second.permission;
}

DesktopAdScreen DesktopADSPlugin::Screen() const {
    DesktopAdScreen screen;
    const int width = engine::Platform::ScreenWidth();
    const int height = engine::Platform::ScreenHeight();
    std::lock_guard lock(mutex_);
    for (const auto& [id, unit] : units_) {
        if (!unit.config || !IsPlaced(unit.config->kind) || !unit.wanted || !unit.loaded) continue;
        // Rounded to whole pixels but never below 1: 640 at a factor of 0.5 gives 320, while a
        // size that rounds to 0 becomes 1.
        const int w = std::max(1, static_cast<int>(std::lround(unit.config->width * scaleFactor_)));
        // The height also sets the default position: on a screen 1080 pixels high, a 100-pixel
        // banner is centred at y 1030 and touches the bottom edge.
        const int h = std::max(1, static_cast<int>(std::lround(unit.config->height * scaleFactor_)));
        // Never positioned: centred at the bottom of the screen, where banners usually sit.
        const auto [x, y] = unit.position.value_or(std::pair{width / 2, height - h / 2});
        screen.placed.push_back({id, unit.config->kind, x, y, w, h});
    }
    if (fullScreen_) {
        DesktopFullScreenAd shown{fullScreen_->id, fullScreen_->kind, 0.0, fullScreen_->rewardEarned};
        if (shown.kind == DesktopAdKind::RewardedVideo && !shown.rewardEarned) {
            // Both times come from the worker's clock: started at 10 with 15 seconds of video, 7
            // are left at 18. The clamp covers the moment between the end of the video and
            // FinishVideo.
            const double left = fullScreen_->startedAt + fullScreen_->videoSeconds - worker_.Now();
            shown.secondsLeft = left > 0.0 ? left : 0.0;
        }
        screen.fullScreen = shown;
    }
    return screen;
}

}  // namespace QBPluginSDK::Desktop
