/*
 * Gives each ads test new global services and a new manager, then lets it drive time by hand.
 * SetUp installs the services before it builds the manager, and tests call InitManager themselves
 * with the units they need. Frames and scheduler time advance separately, through NextFrame and
 * AdvanceScheduler.
 */
#include "AdsFixture.h"

#include "engine/core/FrameLoop.h"
#include "foundation/event/QBEventManager.h"
#include "foundation/schedule/QBSchedule.h"
#include "sdk/Loom.h"
#include "sdk/ads/QBAdsUnit.h"
#include "sdk/ads/QBBannerUnit.h"
#include "sdk/ads/QBInterstitialUnit.h"
#include "sdk/ads/QBRewardedvideoUnit.h"

namespace sdk_test {

void AdsFixture::SetUp() {
    Quenby::QBEventManager::SetSP(std::make_unique<Quenby::QBEventManager>());
    Quenby::QBSchedule::SetSP(std::make_unique<Quenby::QBSchedule>());
    system_ = &InstallFakeSystem();
    manager_ = std::make_unique<game::QBAdsManager>();
    // Nothing left over from an earlier test may run in this one.
    NextFrame();
}

void AdsFixture::TearDown() {
    manager_.reset();
}

void AdsFixture::InitManager(std::vector<std::unique_ptr<game::QBAdsUnit>> units) {
    manager_->Init(std::move(units), "cfg", 0.5f);
    // Drops the calls made during Init, so a test's first Take shows only what it caused itself.
    Ads().Take();
}

std::vector<std::unique_ptr<game::QBAdsUnit>> AdsFixture::FourUnits() {
    std::vector<std::unique_ptr<game::QBAdsUnit>> units;
    units.push_back(std::make_unique<game::QBBannerUnit>("banner"));
    units.push_back(std::make_unique<game::QBBannerUnit>("rect"));
    units.push_back(std::make_unique<game::QBInterstitialUnit>("interstitial"));
    units.push_back(std::make_unique<game::QBRewardedvideoUnit>("rewardedvideo"));
    return units;
}

void AdsFixture::NextFrame() {
    engine::FrameLoop::Step(1.0f / 60.0f);
}

void AdsFixture::AdvanceScheduler(float seconds, float step) {
    // The half-step margin absorbs float rounding in the running sum: 1.0 s in steps of 0.5 gives
    // exactly two updates, at done = 0 and 0.5.
    for (float done = 0.0f; done + step * 0.5f < seconds; done += step)
        Quenby::QBSchedule::SP()->Update(step);
}

std::vector<Quenby::QBArgs>& AdsFixture::Listen(const std::string& tag) {
    // Each listener is allocated separately so that its address, held by the handler and the
    // returned reference, survives growth of the vector.
    listeners_.push_back(std::make_unique<Listener>());
    Listener* listener = listeners_.back().get();
    Quenby::QBEventManager::SP()->AddEvent(
        tag,
        Quenby::QBEventHandler(listener, "listen",
                               [listener](const std::string&, const Quenby::QBArgs& args) {
                                   listener->received.push_back(args);
                               }),
        listener);
    return listener->received;
}

}  // namespace sdk_test
