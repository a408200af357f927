#include "engine/platform/MessageQueue.h"

#include <mutex>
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
    for (const QueuedMessage& message : delivering) deliver(message);
    delivering.clear();
}

}  // namespace engine
