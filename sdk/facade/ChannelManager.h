// The store channel's table that the SDK facade picked at start-up, and what its rows make of
// the scene's channel links: a behaviour attached by class name (type 0) or the link's object
// replaced by a prefab (type 1).
#pragma once

#include <string>

#include "foundation/schedule/QBSingleton.h"

namespace engine {
class GameObject;
}

namespace QBChannel {
struct ChannelInfoVo;
}

namespace game {

class ChannelManager : public Quenby::QBSingleton<ChannelManager> {
  public:
    // A missing asset or a bad table is logged by the table. The table loads once a run: the
    // same path again (the main scene loaded anew) changes nothing.
    void Init(const std::string& channelCfgPath);

    // Applies row `id` to `data`; an id without a row, a row of another type or an empty Info
    // leaves the scene as it is.
    void Awake(int id, engine::GameObject* data);

  private:
    void createScripts(const QBChannel::ChannelInfoVo& row, engine::GameObject& data);
    void createPrefab(const QBChannel::ChannelInfoVo& row, engine::GameObject& data);

    std::string loadedPath_;
};

}  // namespace game
