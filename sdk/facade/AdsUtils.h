// Asks for the rewarded video on the game's behalf: when the unit has no permission or no
// video loaded it shows the player a one-button native dialog instead; otherwise it waits for
// "RewardedVideoOverADS" and hands its completion flag to the handler it was given.
#pragma once

#include <string>

#include "foundation/event/QBEventHandler.h"
#include "foundation/schedule/QBSingleton.h"

namespace game {

class AdsUtils : public Quenby::QBSingleton<AdsUtils> {
    friend class Quenby::QBSingleton<AdsUtils>;

  public:
    bool m_IsInit = false;
    std::string m_NoPermission;
    std::string m_NoReady;
    std::string m_CloseBtn;
    // The callback waiting for the end of the video; a new request replaces it.
    Quenby::QBEventHandler m_Handler;

    // The dialog texts in the device language; the first call only.
    void Init();
    void ShowRewardedVideo(const Quenby::QBEventHandler& handler);
    void onRewardedVideoOverADS(const std::string& tag, const Quenby::QBArgs& args);

  private:
    AdsUtils() = default;
};

}  // namespace game
