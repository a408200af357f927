#include "foundation/schedule/QBScheduleTimer.h"

#include "foundation/schedule/QBSchedule.h"

namespace Quenby {

QBScheduleTimer::QBScheduleTimer(const QBLoopHandler& handler, const void* target, bool pasued,
                                 float interval, float delay, std::int32_t repeat, std::int32_t priority,
                                 QBSchedule& owner)
    : QBBasicSchedule(handler, target, QBScheduleType::TIMER, priority, pasued), owner_(owner) {
    SetTiming(interval, delay, repeat);
}

void QBScheduleTimer::ResetTimer(bool pasued, float interval, float delay, std::int32_t repeat,
                                 std::int32_t priority) {
    SetTiming(interval, delay, repeat);
    m_pasued = pasued;
    m_priority = priority;
}

void QBScheduleTimer::SetTiming(float interval, float delay, std::int32_t repeat) {
    m_interval = interval;
    m_delay = delay;
    m_repeat = repeat;
    m_useDelay = delay > 0.0f;
    m_forever = repeat <= 0;
    m_elapsed = 0.0f;
    m_timerExecuted = 0;
}

void QBScheduleTimer::Update(float dlt) {
    const float before = m_elapsed;
    m_elapsed += dlt;
    if (m_forever && !m_useDelay) {
        if (m_elapsed >= m_interval) {
            m_elapsed = 0.0f;
            m_loopHandler(0.0f);
        }
        return;
    }
    bool due = false;
    if (m_useDelay) {
        if (m_elapsed >= m_delay) {
            m_useDelay = false;
            ++m_timerExecuted;
            // The interval after the delay counts from before this frame's time was added.
            m_elapsed = before;
            due = true;
        }
    } else if (m_elapsed >= m_interval) {
        m_elapsed = 0.0f;
        ++m_timerExecuted;
        due = true;
    }
    // Marked before its last call rather than after, so that a callback that throws still ends
    // the timer; one that registers the timer again revives and restarts it all the same.
    if (!m_forever && m_timerExecuted >= m_repeat) {
        owner_.RemoveSchedule(m_loopHandler, m_target);
    }
    if (due) m_loopHandler(0.0f);
}

}  // namespace Quenby
