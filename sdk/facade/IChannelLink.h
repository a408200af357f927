// A behaviour that a channel row attaches to a scene object: it receives the row's parameters
// as soon as it is attached, before its own Start.
#pragma once

#include <map>
#include <string>

namespace game {

class IChannelLink {
  public:
    virtual ~IChannelLink() = default;
    virtual void ChannelLink(const std::map<std::string, std::string>& others) = 0;
};

}  // namespace game
