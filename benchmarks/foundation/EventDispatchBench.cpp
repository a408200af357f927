// One ExecuteEvent reaching 100 handlers of one tag.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "foundation/event/QBEventManager.h"

namespace {

// Adds the number of arguments, not 1, so reading them is part of each call; with the single
// argument sent below the sum equals the number of events received.
struct Listener {
    int calls = 0;
    void OnEvent(const std::string&, const Quenby::QBArgs& args) { calls += static_cast<int>(args.size()); }
};

void BM_EventDispatch(benchmark::State& state) {
    const auto handlers = static_cast<std::size_t>(state.range(0));
    Quenby::QBEventManager manager;
    // Sized once and never grown, because the manager is given the address of each element.
    std::vector<Listener> listeners(handlers);
    for (Listener& l : listeners) manager.AddEvent("RewardedVideoOverADS", {&l, &Listener::OnEvent}, &l);
    const std::string tag = "RewardedVideoOverADS";
    const Quenby::QBArgs args{true};
    for (auto _ : state) manager.ExecuteEvent(tag, args);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
    // Checks the first listener only: one per iteration, or the run is reported as an error.
    if (listeners.front().calls != static_cast<int>(state.iterations()))
        state.SkipWithError("handler not called");
}

BENCHMARK(BM_EventDispatch)->Name("QBEventManager/ExecuteEvent/handlers")->Arg(100);

}  // namespace
