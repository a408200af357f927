// Records every advert callback as text, with the thread it came on (any thread).
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "sdk/plugin/IQBADSListener.h"

namespace sdk_test {

// Turns each callback into a line of text with its arguments in brackets. The mutex lets callbacks
// arrive on one thread while the test reads on another.
class RecordingAdsListener : public QBPluginSDK::IQBADSListener {
  public:
    void onAdLoaded(const std::string& id) override { Record("onAdLoaded(" + id + ")"); }
    void onAdFailedToLoad(const std::string& id, const std::string& reason) override {
        Record("onAdFailedToLoad(" + id + "," + reason + ")");
    }
    void onAdStarted(const std::string& id) override { Record("onAdStarted(" + id + ")"); }
    void onAdOpened(const std::string& id) override { Record("onAdOpened(" + id + ")"); }
    void onAdClosed(const std::string& id) override { Record("onAdClosed(" + id + ")"); }
    void onAdLeftApplication(const std::string& id) override { Record("onAdLeftApplication(" + id + ")"); }
    void onAdRewarded(const std::string& id, const std::string& type, float amount) override {
        // std::to_string writes six decimals, so an amount of 1.5 is recorded as "1.500000".
        Record("onAdRewarded(" + id + "," + type + "," + std::to_string(amount) + ")");
    }
    void onAdCompleted(const std::string& id) override { Record("onAdCompleted(" + id + ")"); }
    void onAdClicked(const std::string& id) override {
        // The id "throw" makes the listener fail on purpose, before anything is recorded, so tests
        // can exercise an exception leaving a callback.
        if (id == "throw") throw std::runtime_error("listener failed");
        Record("onAdClicked(" + id + ")");
    }

    // The callbacks since the last take.
    std::vector<std::string> Take() {
        std::lock_guard lock(mutex_);
        // Empties only the calls; the thread list keeps growing. After taking two calls, the next
        // one is calls_[0] but threads_[2].
        return std::exchange(calls_, {});
    }
    std::vector<std::thread::id> Threads() {
        std::lock_guard lock(mutex_);
        return threads_;
    }

  private:
    void Record(std::string call) {
        // One lock covers both appends, so concurrent callbacks cannot pair a call with another's
        // thread.
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
        threads_.push_back(std::this_thread::get_id());
    }
    std::mutex mutex_;
    std::vector<std::string> calls_;
    std::vector<std::thread::id> threads_;
};

}  // namespace sdk_test
