// Result of an advert request.
#pragma once

namespace game {

enum class QBAdsCode {
    None = 0,          // nothing to report (a banner asked to show; an interstitial not due)
    Null = 1,          // no unit with that id
    NoPermission = 2,  // the native SDK refuses this advert
    NoReady = 3,       // no advert loaded yet
    OK = 4,            // the advert was asked to show
    Error = 5,         // the ads layer is not initialised
};

}  // namespace game
