/*
 * Reads a tween's loop type from scene data through a table of names kept in the order of the Loop
 * enumerators.
 */
#include "tween/Loop.h"

#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldCodec.h"

namespace engine {
namespace {
constexpr std::array<std::string_view, 3> kLoopNames = {"None", "Restart", "PingPong"};
}

void FieldCodec<tween::Loop, void>::Read(tween::Loop& out, const nlohmann::json& value,
                                         LoadContext& context) {
    ReadEnumByName(out, value, context, kLoopNames, "loop type");
}

}  // namespace engine
