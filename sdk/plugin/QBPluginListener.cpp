/*
 * Routes a native message to the handler stored under its tag, with one mutex guarding the map for
 * both registration and lookup.
 */
#include "sdk/plugin/QBPluginListener.h"

#include <stdexcept>

namespace QBPluginSDK {

void QBPluginListener::AddEvent(const std::string& tag, QBPluginEventHandler handler) {
    std::lock_guard lock(mutex_);
    if (!mHandlerMaps.try_emplace(tag, std::move(handler)).second)
        throw std::invalid_argument("QBPluginListener: a handler is already registered for tag \"" + tag +
                                    "\"");
}

void QBPluginListener::onCallFunc(const std::string& tag, const std::string& data) {
    QBPluginEventHandler handler;
    {
        std::lock_guard lock(mutex_);
        auto found = mHandlerMaps.find(tag);
        if (found == mHandlerMaps.end()) return;
        // Copied, so the call below no longer depends on the map once the lock is released.
        handler = found->second;
    }
    // Called outside the lock, so that a handler may register further tags.
    if (handler) handler(data);
}

}  // namespace QBPluginSDK
