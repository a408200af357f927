#include "tween/Loop.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldCodec.h"

namespace tween {
namespace {
constexpr std::array<std::string_view, 3> kNames = {"None", "Restart", "PingPong"};
}

std::string_view LoopName(Loop loop) {
    const auto index = static_cast<std::size_t>(loop);
    return index < kNames.size() ? kNames[index] : kNames[0];
}

std::optional<Loop> ParseLoop(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Loop>(i);
    return std::nullopt;
}

}  // namespace tween

namespace engine {

void FieldCodec<tween::Loop, void>::Read(tween::Loop& out, const nlohmann::json& value,
                                         LoadContext& context) {
    if (value.is_string()) {
        if (auto loop = tween::ParseLoop(value.get<std::string>()))
            out = *loop;
        else
            context.Error("unknown loop type \"" + value.get<std::string>() + "\"");
    } else if (value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() <= 2) {
        out = static_cast<tween::Loop>(value.get<int>());
    } else {
        detail::WrongType(context, "a loop type name", value);
    }
}

}  // namespace engine
