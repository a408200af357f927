// One registration of the scheduler; base of the per-frame, render and timer kinds.
#pragma once

#include <cstdint>

#include "foundation/schedule/QBLoopHandler.h"
#include "foundation/schedule/QBScheduleType.h"

namespace Quenby {

class QBBasicSchedule {
  public:
    QBBasicSchedule(const QBLoopHandler& handler, const void* target, QBScheduleType type,
                    std::int32_t priority, bool pasued);
    virtual ~QBBasicSchedule() = default;
    QBBasicSchedule(const QBBasicSchedule&) = delete;
    QBBasicSchedule& operator=(const QBBasicSchedule&) = delete;

    QBScheduleType type() const { return m_scheduleType; }
    const void* target() const { return m_target; }
    const QBLoopHandler& loopHandler() const { return m_loopHandler; }
    std::int32_t priority() const { return m_priority; }
    void setPriority(std::int32_t priority) { m_priority = priority; }
    bool pasued() const { return m_pasued; }
    void setPasued(bool pasued) { m_pasued = pasued; }
    std::int32_t ID() const { return m_id; }

    // Drops target and handler once the schedule is taken out.
    void Destroy();
    virtual void Update(float dlt);

    // Marked for removal: skipped until revived or taken out.
    bool isDirty = false;

  protected:
    static std::int32_t getScheduleID();

    QBScheduleType m_scheduleType;
    const void* m_target;
    QBLoopHandler m_loopHandler;
    std::int32_t m_priority;
    bool m_pasued;
    std::int32_t m_id;

  private:
    // Last id handed out; the first schedule gets 1.
    static std::int32_t Schedule_ID;
};

}  // namespace Quenby
