#include "sdk/desktop/DesktopGameClock.h"

#include <atomic>

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "sdk/desktop/DesktopADSPlugin.h"
#include "sdk/plugin/QBPluginSDKMgr.h"

namespace QBPluginSDK::Desktop {
namespace {

// First in the frame: callbacks the network answers then reach Loom in the same frame.
constexpr int kPublishOrder = -1000;

std::atomic<double>& Published() {
    static std::atomic<double> seconds{0.0};
    return seconds;
}

void Publish() {
    Published().store(engine::Time::TimeSinceStart());
    // What came due by this time answers before the frame goes on, as if the network had been
    // as quick as the game's clock: a headless run, which outpaces the wall, plays the same way
    // every time.
    if (auto ads = std::dynamic_pointer_cast<DesktopADSPlugin>(QBPluginSDKMgr::QBADSPlugin()))
        ads->Worker().WaitIdle();
}

}  // namespace

DesktopWorker::Clock DesktopGameClock::Clock() {
    static const bool hooked =
        (engine::FrameLoop::AddHook(engine::FramePhase::Input, &Publish, kPublishOrder), true);
    (void)hooked;
    // A network made now starts from now, not from a time published before a reset.
    Published().store(engine::Time::TimeSinceStart());
    return [] { return Published().load(); };
}

}  // namespace QBPluginSDK::Desktop
