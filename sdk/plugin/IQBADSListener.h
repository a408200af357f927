// Advert callbacks from the native SDK, on whichever thread it uses.
#pragma once

#include <string>

namespace QBPluginSDK {

// Receives advert events, each naming its unit by adsID. QBPluginSDKMgr publishes the listener as
// an atomic raw pointer and does not own it, so whoever registers one must keep it alive while
// callbacks can arrive and expect calls off the main thread.
class IQBADSListener {
  public:
    virtual ~IQBADSListener() = default;
    virtual void onAdLoaded(const std::string& adsID) = 0;
    virtual void onAdFailedToLoad(const std::string& adsID, const std::string& errorReason) = 0;
    virtual void onAdStarted(const std::string& adsID) = 0;
    virtual void onAdOpened(const std::string& adsID) = 0;
    virtual void onAdClosed(const std::string& adsID) = 0;
    virtual void onAdLeftApplication(const std::string& adsID) = 0;
    virtual void onAdRewarded(const std::string& adsID, const std::string& type, float amount) = 0;
    virtual void onAdCompleted(const std::string& adsID) = 0;
    virtual void onAdClicked(const std::string& adsID) = 0;
};

}  // namespace QBPluginSDK
