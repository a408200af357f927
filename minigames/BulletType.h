// The kind of a shot: the shooter fires both; the guard game's launcher only ordinary ones.
#pragma once

#include <cstdint>

#include "engine/reflect/FieldCodecFwd.h"

namespace game {

enum class BulletType : std::int32_t { ZiDan = 0, ZhaDan = 1 };

}  // namespace game

namespace engine {
TB_ENUM_COUNT(game::BulletType, 2);
}  // namespace engine
