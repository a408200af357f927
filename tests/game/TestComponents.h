// Small components for the game's fixtures: a flowchart command that records that its block
// reached it, and a receiver of calls by name.
#pragma once

#include <string>
#include <vector>

#include "flow/Command.h"

namespace game_test {

// Records its mark and goes on.
class MarkCommand : public flow::Command {
    TB_COMPONENT(MarkCommand)
  public:
    static std::vector<std::string>& Marks();
    std::string mark;
    void OnEnter() override;
};

class Receiver : public engine::Component {
    TB_COMPONENT(Receiver)
  public:
    std::vector<std::string> heard;
    int pings = 0;
    void Hear(std::string text) { heard.push_back(std::move(text)); }
    void Ping() { ++pings; }
};

}  // namespace game_test
