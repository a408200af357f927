#include "engine/platform/MessageQueue.h"

#include "engine/core/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace engine {
namespace {

std::mutex mutex;
std::vector<QueuedMessage> posted;
// Swapped with posted under the lock and delivered outside it; both keep their capacity, so
// steady frames do not allocate.
std::vector<QueuedMessage> delivering;

}  // namespace

void MessageQueue::Post(std::string objectName, std::string method, std::string text) {
    std::lock_guard lock(mutex);
    posted.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void MessageQueue::Drain(const std::function<void(const QueuedMessage&)>& deliver) {
    {
        std::lock_guard lock(mutex);
        if (posted.empty()) return;
        delivering.swap(posted);
    }
    // A receiver that throws loses only its own message: the rest are delivered, none twice.
    for (const QueuedMessage& message : delivering) {
        try {
            deliver(message);
        } catch (...) {
            Log::CurrentException("A native message to " + message.objectName + "." + message.method);
        }
    }
    delivering.clear();
}

}  // namespace engine
