// Owns the advert units by id, starts the native ads plug-in, routes its callbacks to the
// units on the main thread, and answers show/hide/ready/permission requests by unit id.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/QBObject.h"
#include "sdk/ads/QBAdsCode.h"
#include "sdk/plugin/IQBADSListener.h"

namespace engine {
class Camera;
}

namespace game {

class QBAdsUnit;

class QBAdsManager : public QBPluginSDK::IQBADSListener {
  public:
    // The game's instance, created on first use and kept for the whole run.
    static QBAdsManager& SP();
    // Replaces the instance by a fresh one (tests start each case from an empty manager).
    static void ResetSP();

    // Listens for "RemoveADS".
    QBAdsManager();
    ~QBAdsManager() override;
    QBAdsManager(const QBAdsManager&) = delete;
    QBAdsManager& operator=(const QBAdsManager&) = delete;

    // Does nothing; calling it through SP() creates the instance.
    void Empty() {}

    // Starts the native ads plug-in with the decrypted configuration, becomes its listener,
    // then creates, loads and keeps each unit (only rewarded ones once adverts are removed).
    // A unit whose id is already kept is refused with an error and dropped.
    void Init(std::vector<std::unique_ptr<QBAdsUnit>> units, const std::string& adsConfig, float scaleFactor);

    // An unknown id answers Null, false or nothing.
    QBAdsCode ShowAds(const std::string& adsID);
    // Shows the unit and places it at `pos`, converted to the native screen coordinates
    // through `camera` (none: `pos` is a screen position already).
    QBAdsCode ShowAds(const std::string& adsID, engine::Vector2 pos, const engine::Camera* camera);
    void HideAds(const std::string& adsID);
    bool IsShow(const std::string& adsID);
    bool AdsIsReady(const std::string& adsID);
    bool AdsIsPermission(const std::string& adsID);
    void ForceUpdatePosition(const std::string& adsID, int x, int y);

    // Native callbacks, from any thread. Those that arrive off the main thread run there
    // in the next frame (the units use the event manager and the scheduler, which are
    // main-thread only); the reward always does.
    void onAdLoaded(const std::string& adsID) override;
    void onAdFailedToLoad(const std::string& adsID, const std::string& errorReason) override;
    void onAdStarted(const std::string& adsID) override;
    void onAdOpened(const std::string& adsID) override;
    void onAdClosed(const std::string& adsID) override;
    void onAdLeftApplication(const std::string& adsID) override;
    void onAdRewarded(const std::string& adsID, const std::string& type, float amount) override;
    void onAdCompleted(const std::string& adsID) override;
    void onAdClicked(const std::string& adsID) override;

    // On "RemoveADS": destroys every unit but the rewarded ones, for good.
    void _onRemoveADS(const std::string& tag, const Quenby::QBArgs& args);

    // The unit kept under `adsID`, or null.
    QBAdsUnit* FindUnit(const std::string& adsID) const;
    std::size_t UnitCount() const { return m_ADSUnits.size(); }
    bool IsRemoveAds() const { return m_removeAds; }

  private:
    // Runs `callback` on the unit now when on the main thread, else queues it.
    template <class Callback>
    void Route(const std::string& adsID, Callback callback);
    template <class Callback>
    void RunLater(const std::string& adsID, Callback callback);

    std::unordered_map<std::string, std::unique_ptr<QBAdsUnit>> m_ADSUnits;
    bool m_removeAds = false;
    // Work queued for the main thread checks this before touching the manager.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
