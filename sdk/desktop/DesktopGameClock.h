// Game time as the desktop advert network's clock, so adverts load and count down with the
// game: stepped exactly in headless runs and tests, held back with the game after a stall.
// The network's worker thread must not read the engine's clock, so the main thread
// publishes game time at the start of every frame and waits for the network to answer what
// came due by then (on its own thread, as on a phone).
#pragma once

#include "sdk/desktop/DesktopWorker.h"

namespace QBPluginSDK::Desktop {

class DesktopGameClock {
  public:
    // A clock for QBPluginSDKDesktop (any thread), reading game time from now on; the first
    // call starts publishing.
    static DesktopWorker::Clock Clock();
};

}  // namespace QBPluginSDK::Desktop
