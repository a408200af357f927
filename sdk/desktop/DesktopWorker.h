// The desktop advert network's own thread: tasks run on it once their time has come, as
// a phone's native SDK answers from its threads.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace QBPluginSDK::Desktop {

class DesktopWorker {
  public:
    // Seconds on some steady scale.
    using Clock = std::function<double()>;
    using Task = std::function<void()>;

    // The steady wall clock.
    static double SteadySeconds();

    // Empty `clock`: SteadySeconds.
    explicit DesktopWorker(Clock clock = {});
    // Stops the thread; tasks not yet run are dropped.
    ~DesktopWorker();
    DesktopWorker(const DesktopWorker&) = delete;
    DesktopWorker& operator=(const DesktopWorker&) = delete;

    double Now() const { return clock_(); }
    // From any thread: `task` runs on the worker once the clock is `delaySeconds` later.
    // Tasks due at the same time run in the order they were added.
    void After(double delaySeconds, Task task);
    // Blocks until every task due by now has run.
    void WaitIdle();

  private:
    void Run();
    bool IdleLocked() const;

    Clock clock_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    // Keyed by due time, then by order of adding.
    std::map<std::pair<double, unsigned long long>, Task> tasks_;
    unsigned long long added_ = 0;
    bool running_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace QBPluginSDK::Desktop
