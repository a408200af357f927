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
    // The worker waits on its own; a poke makes it see the new time at once.
    if (auto ads = std::dynamic_pointer_cast<DesktopADSPlugin>(QBPluginSDKMgr::QBADSPlugin()))
        ads->Worker().Poke();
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
