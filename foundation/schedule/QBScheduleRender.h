// A schedule called every frame after the others: its priority is always RENDER_PRIORITY.
#pragma once

#include "foundation/schedule/QBBasicSchedule.h"

namespace Quenby {

class QBScheduleRender : public QBBasicSchedule {
  public:
    static constexpr std::int32_t RENDER_PRIORITY = 5000;

    QBScheduleRender(const QBLoopHandler& handler, const void* target, bool pasued)
        : QBBasicSchedule(handler, target, QBScheduleType::RENDER, RENDER_PRIORITY, pasued) {}
};

}  // namespace Quenby
