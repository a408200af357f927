// A built level as its designer reads it: as text (objects that take input, variables, blocks
// with what starts them, commands with their summaries, calls into the game) or as a Graphviz
// graph of its flowcharts (blocks as tables of their commands in the commands' button colours,
// edges for what starts what).
#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace leveltool {

std::string DescribeAsText(const engine::GameObject& level);
std::string DescribeAsDot(const engine::GameObject& level);

}  // namespace leveltool
