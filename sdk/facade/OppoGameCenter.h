// The Oppo game centre's calls through the vendor-services plug-in, made only on the "oppo"
// channel and only while the plug-in is on.
#pragma once

namespace game {

class OppoGameCenter {
  public:
    static constexpr const char* kChannel = "oppo";

    // False (nothing sent) on another channel or without the plug-in.
    static bool Call(const char* methodName);
};

}  // namespace game
