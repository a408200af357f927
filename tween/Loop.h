// What a tween does when it reaches its end: stop, start again from its start values, or run
// back to them (ping-pong), for as long as it is not stopped.
#pragma once

#include "engine/reflect/FieldCodecFwd.h"

namespace tween {

enum class Loop { None, Restart, PingPong };

}  // namespace tween

namespace engine {
// Scene data write "None", "Restart" or "PingPong" (or the number).
TB_DECLARE_VALUE_CODEC(tween::Loop);
}  // namespace engine
