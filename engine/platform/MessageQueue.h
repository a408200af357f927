// "Send message M with text T to the object named N", posted from any thread (native plug-ins
// answer the game from their own threads) and delivered on the main thread at the start of
// the next frame.
#pragma once

#include <functional>
#include <string>

namespace engine {

struct QueuedMessage {
    std::string objectName;
    std::string method;
    std::string text;
};

class MessageQueue {
  public:
    // Any thread.
    static void Post(std::string objectName, std::string method, std::string text);
    // Main thread: hands every message posted so far to deliver, oldest first. Messages posted
    // while delivering (also by deliver itself) wait for the next drain.
    static void Drain(const std::function<void(const QueuedMessage&)>& deliver);
};

}  // namespace engine
