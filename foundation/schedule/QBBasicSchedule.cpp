/*
 * Holds what the schedule kinds share and forwards each frame's delta to the handler unless a
 * subclass overrides Update.
 */
#include "foundation/schedule/QBBasicSchedule.h"

namespace Quenby {

std::int32_t QBBasicSchedule::Schedule_ID = 0;

QBBasicSchedule::QBBasicSchedule(const QBLoopHandler& handler, const void* target, QBScheduleType type,
                                 std::int32_t priority, bool pasued)
    : m_scheduleType(type),
      m_target(target),
      m_loopHandler(handler),
      m_priority(priority),
      m_pasued(pasued),
      m_id(getScheduleID()) {}

std::int32_t QBBasicSchedule::getScheduleID() {
    return ++Schedule_ID;
}

void QBBasicSchedule::Destroy() {
    // The scheduler looks up its by-target list through m_target, so this must run after that
    // lookup.
    m_target = nullptr;
    m_loopHandler = QBLoopHandler();
}

void QBBasicSchedule::Update(float dlt) {
    m_loopHandler(dlt);
}

}  // namespace Quenby
