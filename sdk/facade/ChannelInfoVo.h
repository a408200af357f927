// One row of a store channel's table: what the scene's channel link with the same ID becomes.
#pragma once

#include <map>
#include <string>

#include "foundation/config/CCfg1KeyMgrTemplate.h"
#include "foundation/config/TabRowFields.h"

namespace QBChannel {

struct ChannelInfoVo : Quenby::ITabItemWith1Key<int> {
    int ID = 0;
    // 0 attaches the behaviour named by Info, 1 replaces the link's object by the prefab at Info;
    // a row without a type does nothing.
    int Type = -1;
    std::string Info;
    // Handed to an attached behaviour.
    std::map<std::string, std::string> Others;

    int GetKey1() const override { return ID; }
};
QB_TAB_ROW(ChannelInfoVo, 1, ID, Type, Info, Others)

class ChannelInfoVoCfgMgr : public Quenby::CCfg1KeyMgrTemplate<ChannelInfoVoCfgMgr, int, ChannelInfoVo> {};

}  // namespace QBChannel
