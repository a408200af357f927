// The advert layer's cost in the frame loop: Loom's dispatch when idle and when native
// callbacks arrive, and a reward's road from the callback to the event.
#include <benchmark/benchmark.h>

#include <memory>

#include "foundation/event/QBEventManager.h"
#include "foundation/schedule/QBSchedule.h"
#include "sdk/Loom.h"
#include "sdk/ads/QBAdsManager.h"
#include "sdk/ads/QBRewardedvideoUnit.h"
#include "sdk/plugin/QBADSPlugin.h"
#include "sdk/plugin/QBPluginSDKMgr.h"
#include "sdk/plugin/QBSystem.h"
#include "support/AllocationCounter.h"

namespace {

// Every call does nothing and both queries answer yes, so the timed road from callback to event
// holds no advert network's work.
class SilentAds : public QBPluginSDK::QBADSPlugin {
  public:
    void Create(const std::string&) override {}
    void LoadAds(const std::string&) override {}
    void ShowAds(const std::string&) override {}
    void HideAds(const std::string&) override {}
    bool AdsIsReady(const std::string&) override { return true; }
    void ForceUpdatePosition(const std::string&, int, int) override {}
    void Destory(const std::string&) override {}
    bool IsPermission(const std::string&) override { return true; }
};

// The adverts plugin exists only once InitADS has run; until then QBADSPlugin() returns null. The
// other two plugins are null throughout.
class SilentSystem : public QBPluginSDK::QBSystem {
  public:
    void InitADS(const std::string&, float) override { ads_ = std::make_shared<SilentAds>(); }
    void InitAnalysis(const std::string&) override {}
    void InitOtherSDK(const std::string&) override {}
    void InitQBPluginListener() override {}
    std::string ChannelName() override { return "bench"; }
    std::shared_ptr<QBPluginSDK::QBADSPlugin> QBADSPlugin() override { return ads_; }
    std::shared_ptr<QBPluginSDK::QBAnalysisPlugin> QBAnalysisPlugin() override { return nullptr; }
    std::shared_ptr<QBPluginSDK::QBOtherSDKPlugin> QBOtherSDKPlugin() override { return nullptr; }

  private:
    std::shared_ptr<SilentAds> ads_;
};

// A frame with nothing queued: paid every frame of the game.
void BM_LoomIdleFrame(benchmark::State& state) {
    game::Loom::Initialize();
    double now = 0.0;
    // Counted after Initialize, so that whatever it allocates stays out of the per-frame figure.
    const std::uint64_t before = bench::AllocationCount();
    // Time is simulated: each iteration moves the clock on by a sixtieth of a second without
    // waiting for it.
    for (auto _ : state) game::Loom::Update(now += 1.0 / 60.0);
    state.counters["allocs/frame"] = bench::AllocationsPerIteration(state, before);
}
BENCHMARK(BM_LoomIdleFrame);

// Callbacks queued (under the same lock a native thread takes), then dispatched in one frame.
void BM_LoomQueueAndDrain(benchmark::State& state) {
    game::Loom::Initialize();
    const int count = static_cast<int>(state.range(0));
    double now = 0.0;
    int ran = 0;
    for (auto _ : state) {
        // The work runs inside Update on this same thread, so a plain int is enough for the tally.
        for (int i = 0; i < count; ++i) game::Loom::QueueOnMainThread([&ran] { ++ran; });
        game::Loom::Update(now += 1.0 / 60.0);
    }
    // Every queued call must have run by the last frame: 1000 iterations with an argument of 64
    // must leave ran at 64000.
    if (ran != static_cast<int>(state.iterations()) * count) state.SkipWithError("queued work went missing");
    // Counting callbacks rather than frames lets the runs with 1 and 64 be compared by cost per
    // callback.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LoomQueueAndDrain)->Arg(1)->Arg(64);

// A reward from the native side to "RewardedVideoOverADS" on the main thread.
void BM_RewardCallbackToEvent(benchmark::State& state) {
    // The event manager must be installed before AddEvent below reaches it through SP().
    Quenby::QBEventManager::SetSP(std::make_unique<Quenby::QBEventManager>());
    Quenby::QBSchedule::SetSP(std::make_unique<Quenby::QBSchedule>());
    QBPluginSDK::QBPluginSDKMgr::Init(std::make_unique<SilentSystem>());
    auto manager = std::make_unique<game::QBAdsManager>();
    std::vector<std::unique_ptr<game::QBAdsUnit>> units;
    units.push_back(std::make_unique<game::QBRewardedvideoUnit>("rewardedvideo"));
    // The units are moved into the manager, which leaves the local vector with nothing to use
    // afterwards.
    manager->Init(std::move(units), "{}", 1.0f);
    int rewarded = 0;
    Quenby::QBEventManager::SP()->AddEvent(
        "RewardedVideoOverADS",
        Quenby::QBEventHandler(&rewarded, "count",
                               [&rewarded](const std::string&, const Quenby::QBArgs&) { ++rewarded; }),
        &rewarded);
    double now = 0.0;
    for (auto _ : state) {
        // One reward and one frame make up an iteration, so the time covers both taking the
        // callback and dispatching it.
        manager->onAdRewarded("rewardedvideo", "complete", 1.0f);
        game::Loom::Update(now += 1.0 / 60.0);
    }
    // Exactly one event is expected for each reward, so a lost event and a doubled one both fail
    // the run.
    if (rewarded != static_cast<int>(state.iterations())) state.SkipWithError("a reward went missing");
    // Locals are destroyed in reverse order, so without this the counter that the handler refers
    // to would go before the manager.
    manager.reset();
}
BENCHMARK(BM_RewardCallbackToEvent);

}  // namespace
