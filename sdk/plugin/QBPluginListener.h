// Free-form callbacks from the native side, one handler per tag.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace QBPluginSDK {

using QBPluginEventHandler = std::function<void(const std::string& data)>;

class QBPluginListener {
  public:
    // A tag already registered throws std::invalid_argument; the first handler stays.
    void AddEvent(const std::string& tag, QBPluginEventHandler handler);
    // Calls the tag's handler with `data`; an unknown tag is ignored.
    void onCallFunc(const std::string& tag, const std::string& data);

  private:
    // The native side calls in on its own thread while the game registers on the main one.
    std::mutex mutex_;
    std::map<std::string, QBPluginEventHandler> mHandlerMaps;
};

}  // namespace QBPluginSDK
