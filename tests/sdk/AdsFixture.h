// A fresh event manager, scheduler, fake native SDK and ads manager for each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeSystem.h"
#include "foundation/QBObject.h"
#include "sdk/ads/QBAdsManager.h"
#include "sdk/ads/QBAdsUnit.h"

namespace sdk_test {

class AdsFixture : public ::testing::Test {
  public:
    // The usual four: "banner" and "rect" banners, "interstitial", "rewardedvideo".
    static std::vector<std::unique_ptr<game::QBAdsUnit>> FourUnits();
    // One engine frame (queued callbacks run in it).
    static void NextFrame();

  protected:
    void SetUp() override;
    void TearDown() override;

    // Inits the manager with the given units (config "cfg", scale 0.5).
    void InitManager(std::vector<std::unique_ptr<game::QBAdsUnit>> units);
    // Advances the scheduler by `seconds` in frames of `step` seconds.
    static void AdvanceScheduler(float seconds, float step = 0.5f);

    // Collects the arguments of every execution of `tag` from now on.
    std::vector<Quenby::QBArgs>& Listen(const std::string& tag);

    RecordingAdsPlugin& Ads() { return *system_->ads; }

    FakeSystem* system_ = nullptr;
    std::unique_ptr<game::QBAdsManager> manager_;

  private:
    struct Listener {
        std::vector<Quenby::QBArgs> received;
    };
    std::vector<std::unique_ptr<Listener>> listeners_;
};

}  // namespace sdk_test
