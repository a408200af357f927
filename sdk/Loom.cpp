/*
 * Hands work from any thread to the main thread through two lists behind one mutex, one for the
 * next frame and one for work with a due time. The frame hook set up by Initialize calls Update,
 * which takes the ready work out under the lock and then runs it. Until Initialize has been
 * called, no hook empties the lists.
 */
#include "sdk/Loom.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {
namespace {

struct Delayed {
    double dueAt = 0.0;
    Loom::Action action;
};

std::mutex mutex;
std::vector<Loom::Action> pending;
std::vector<Delayed> delayed;
std::once_flag initialized;
std::atomic<bool> hasMainThread{false};
std::thread::id mainThread;
// The game time of the latest frame, for work queued from other threads.
std::atomic<double> clock{0.0};

void Run(const Loom::Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Loom: queued work failed: ") + error.what());
    }
}

}  // namespace

void Loom::Initialize() {
    std::call_once(initialized, [] {
        mainThread = std::this_thread::get_id();
        // Set after mainThread is written, so a thread that sees the flag true also sees the id.
        hasMainThread = true;
        clock = engine::Time::TimeSinceStart();
        // The input phase is where the frame takes in what arrived from outside.
        engine::FrameLoop::AddHook(engine::FramePhase::Input, [] { Update(engine::Time::TimeSinceStart()); });
    });
}

bool Loom::IsMainThread() {
    return hasMainThread && std::this_thread::get_id() == mainThread;
}

void Loom::QueueOnMainThread(Action action) {
    std::lock_guard lock(mutex);
    pending.push_back(std::move(action));
}

void Loom::QueueOnMainThread(Action action, float delaySeconds) {
    std::lock_guard lock(mutex);
    // The delay counts from the latest frame's time: with clock at 10.0 and a delay of 0.5, the
    // work is due at 10.5.
    delayed.push_back({clock.load() + delaySeconds, std::move(action)});
}

void Loom::Update(double now) {
    clock = now;
    std::vector<Action> work;
    std::vector<Action> due;
    {
        // The lock ends before the actions run, since an action that queues more work locks the
        // same mutex.
        std::lock_guard lock(mutex);
        work.swap(pending);
        for (auto it = delayed.begin(); it != delayed.end();) {
            if (it->dueAt <= now) {
                due.push_back(std::move(it->action));
                it = delayed.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const Action& action : work) Run(action);
    for (const Action& action : due) Run(action);
}

}  // namespace game
