// The scheduler's callback: called with the frame's delta time (timers pass 0).
//     Quenby::QBLoopHandler handler(this, &AdsUnit::_timerLoadAds);
// where   void AdsUnit::_timerLoadAds(float dlt);
// The scheduler finds a schedule again by this delegate: same owner and same member function.
#pragma once

#include "foundation/QBDelegate.h"

namespace Quenby {

using QBLoopHandler = QBDelegate<float>;

}  // namespace Quenby
