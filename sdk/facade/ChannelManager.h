// Loads the store channel's table that the SDK facade picked at start-up.
#pragma once

#include <string>

#include "foundation/schedule/QBSingleton.h"

namespace game {

class ChannelManager : public Quenby::QBSingleton<ChannelManager> {
  public:
    // A missing asset or a bad table is logged by the table. The table loads once a run: the
    // same path again (the main scene loaded anew) changes nothing.
    void Init(const std::string& channelCfgPath);

  private:
    std::string loadedPath_;
};

}  // namespace game
