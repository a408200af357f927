// What a tween does when it reaches its end: stop, start again from its start values, or run
// back to them (ping-pong), for as long as it is not stopped.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace tween {

enum class Loop { None, Restart, PingPong };

}  // namespace tween

namespace engine {
template <class T, class Enable>
struct FieldCodec;
class LoadContext;
class CloneMap;

// Scene data write "None", "Restart" or "PingPong" (or the number).
template <>
struct FieldCodec<tween::Loop, void> {
    static void Read(tween::Loop& out, const nlohmann::json& value, LoadContext& context);
    static void Copy(tween::Loop& to, const tween::Loop& from, const CloneMap&) { to = from; }
};
}  // namespace engine
