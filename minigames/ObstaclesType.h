// The kind of a dodging obstacle, as each kind marks itself when first shown.
#pragma once

#include <cstdint>

#include "engine/reflect/FieldCodecFwd.h"

namespace game {

enum class ObstaclesType : std::int32_t { ObstacleVer = 0, ObstacleHor = 1, ObstacleSlant = 2 };

}  // namespace game

namespace engine {
TB_ENUM_COUNT(game::ObstaclesType, 3);
}  // namespace engine
