/*
 * One thread runs tasks from a map ordered by due time, taking the front one once the clock has
 * reached it. A single mutex guards the queue and both flags, wake_ rouses the thread and idle_
 * rouses callers of WaitIdle.
 */
#include "sdk/desktop/DesktopWorker.h"

#include <chrono>

namespace QBPluginSDK::Desktop {

double DesktopWorker::SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

DesktopWorker::DesktopWorker(Clock clock) : clock_(clock ? std::move(clock) : Clock(&SteadySeconds)) {
    thread_ = std::thread([this] { Run(); });
}

DesktopWorker::~DesktopWorker() {
    {
        // Set under the lock, so the thread cannot miss it between testing stop_ and going to
        // sleep.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void DesktopWorker::After(double delaySeconds, Task task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.emplace(std::pair{clock_() + delaySeconds, added_++}, std::move(task));
    }
    wake_.notify_all();
}

bool DesktopWorker::IdleLocked() const {
    return !running_ && (tasks_.empty() || tasks_.begin()->first.first > clock_());
}

void DesktopWorker::WaitIdle() {
    std::unique_lock lock(mutex_);
    // After a manual clock has moved, this makes the thread read it at once.
    wake_.notify_all();
    idle_.wait(lock, [this] { return IdleLocked(); });
}

void DesktopWorker::Run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (tasks_.empty()) {
            idle_.notify_all();
            wake_.wait(lock);
            continue;
        }
        const double now = clock_();
        auto first = tasks_.begin();
        if (first->first.first <= now) {
            Task task = std::move(first->second);
            tasks_.erase(first);
            running_ = true;
            // Unlocked so that the task can itself call After; running_ keeps WaitIdle blocked
            // meanwhile.
            lock.unlock();
            task();
            lock.lock();
            running_ = false;
            continue;
        }
        idle_.notify_all();
        // A manual clock does not pass by waiting: its owner pokes after moving it.
        const double wait = first->first.first - now;
        // A task due in 3 s has the clock read again every 0.1 s, one due in 0.04 s sleeps 0.04 s.
        wake_.wait_for(lock, std::chrono::duration<double>(wait < 0.1 ? wait : 0.1));
    }
}

}  // namespace QBPluginSDK::Desktop
