// A schedule called every frame with the frame's delta time.
#pragma once

#include "foundation/schedule/QBBasicSchedule.h"

namespace Quenby {

class QBScheduleEntry : public QBBasicSchedule {
  public:
    QBScheduleEntry(const QBLoopHandler& handler, const void* target, std::int32_t priority, bool pasued)
        : QBBasicSchedule(handler, target, QBScheduleType::SCHEDULE, priority, pasued) {}
};

}  // namespace Quenby
