// Kinds of schedule: every frame, timer, every frame at render priority.
#pragma once

#include <cstdint>

namespace Quenby {

enum class QBScheduleType : std::int32_t {
    SCHEDULE = 0,
    TIMER = 1,
    RENDER = 2,
};

}  // namespace Quenby
