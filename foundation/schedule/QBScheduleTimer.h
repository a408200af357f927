// A schedule called every interval (after an optional first delay), endlessly or a number of times.
// It calls its handler with 0. It fires at most once per frame: the elapsed time is reset to 0
// rather than reduced by the interval, so time beyond the interval is lost.
#pragma once

#include "foundation/schedule/QBBasicSchedule.h"

namespace Quenby {

class QBSchedule;

class QBScheduleTimer : public QBBasicSchedule {
  public:
    // `owner` is the scheduler that runs the timer; a counted timer removes itself from it.
    QBScheduleTimer(const QBLoopHandler& handler, const void* target, bool pasued, float interval,
                    float delay, std::int32_t repeat, std::int32_t priority, QBSchedule& owner);

    void ResetTimer(bool pasued, float interval, float delay, std::int32_t repeat, std::int32_t priority);
    void Update(float dlt) override;

    std::int32_t timerExecuted() const { return m_timerExecuted; }

  private:
    void SetTiming(float interval, float delay, std::int32_t repeat);

    float m_interval = 0.0f;
    float m_delay = 0.0f;
    // Calls before the timer removes itself; 0 or less: endless.
    std::int32_t m_repeat = 0;
    bool m_useDelay = false;
    bool m_forever = false;
    float m_elapsed = 0.0f;
    std::int32_t m_timerExecuted = 0;
    QBSchedule& owner_;
};

}  // namespace Quenby
