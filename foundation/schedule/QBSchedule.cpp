/*
 * Keeps each schedule in two places: m_lists owns it and sets the running order, m_Alls finds it
 * by target and callback. The Add methods funnel into addSchedule, which creates a schedule or
 * updates the one already registered. Removal goes through Mark, and Update runs the unpaused,
 * unmarked schedules before TakeOutMarked frees the marked ones, so pointers stay valid while
 * callbacks run. Until then a marked schedule stays in both containers, which lets a repeated
 * registration revive it.
 */
#include "foundation/schedule/QBSchedule.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/schedule/QBScheduleEntry.h"
#include "foundation/schedule/QBScheduleRender.h"
#include "foundation/schedule/QBScheduleTimer.h"

namespace Quenby {

namespace {

std::unique_ptr<QBSchedule>& Installed() {
    static std::unique_ptr<QBSchedule> instance;
    return instance;
}

// Clears the "advancing" flag even when a callback throws.
class AdvanceScope {
  public:
    // Expects the flag to be clear on entry: the destructor sets it to false instead of restoring
    // an earlier value. Update's early return ensures this.
    explicit AdvanceScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~AdvanceScope() { flag_ = false; }
    AdvanceScope(const AdvanceScope&) = delete;
    AdvanceScope& operator=(const AdvanceScope&) = delete;

  private:
    bool& flag_;
};

}  // namespace

QBSchedule* QBSchedule::SP() {
    return Installed().get();
}

void QBSchedule::SetSP(std::unique_ptr<QBSchedule> schedule) {
    // Replacing the instance destroys the previous one together with the schedules it owns, so
    // pointers obtained from SP() before this call dangle.
    Installed() = std::move(schedule);
}

void QBSchedule::AddScheduleTimer(const QBLoopHandler& handler, const void* target, float interval,
                                  float delay, std::int32_t repeat, std::int32_t priority, bool pasued) {
    addSchedule(handler, target, interval, delay, repeat, priority, pasued, QBScheduleType::TIMER);
}

void QBSchedule::AddScheduleTimer(const QBLoopHandler& handler, const void* target, float interval,
                                  std::int32_t priority, bool pasued) {
    // No delay and repeat -1 make an endless timer whose first call waits a full interval: with
    // interval 45, until the deltas add up to 45.
    addSchedule(handler, target, interval, 0.0f, -1, priority, pasued, QBScheduleType::TIMER);
}

void QBSchedule::AddScheduleTimer(const QBLoopHandler& handler, const void* target, float interval,
                                  bool pasued) {
    addSchedule(handler, target, interval, 0.0f, -1, kDefaultTimerPriority, pasued, QBScheduleType::TIMER);
}

void QBSchedule::AddScheduleEntry(const QBLoopHandler& handler, const void* target, std::int32_t priority,
                                  bool pasued) {
    addSchedule(handler, target, 0.0f, 0.0f, -1, priority, pasued, QBScheduleType::SCHEDULE);
}

void QBSchedule::AddScheduleEntry(const QBLoopHandler& handler, const void* target, bool pasued) {
    // The default 500 runs ahead of timers at their default 1000, and both run ahead of render
    // schedules at 5000.
    addSchedule(handler, target, 0.0f, 0.0f, -1, kDefaultEntryPriority, pasued, QBScheduleType::SCHEDULE);
}

void QBSchedule::AddScheduleRender(const QBLoopHandler& handler, const void* target, bool pasued) {
    addSchedule(handler, target, 0.0f, 0.0f, -1, QBScheduleRender::RENDER_PRIORITY, pasued,
                QBScheduleType::RENDER);
}

void QBSchedule::addSchedule(const QBLoopHandler& handler, const void* target, float interval, float delay,
                             std::int32_t repeat, std::int32_t priority, bool pasued, QBScheduleType type) {
    std::vector<QBBasicSchedule*>& targetList = m_Alls[target];
    if (const int index = findSchedule(targetList, handler); index >= 0) {
        QBBasicSchedule& existing = *targetList[static_cast<std::size_t>(index)];
        if (existing.isDirty) {
            existing.isDirty = false;
            // A marked schedule is in m_removeLists exactly once, so find succeeds. Leaving it
            // there would make the next purge free a schedule that is live again.
            m_removeLists.erase(std::find(m_removeLists.begin(), m_removeLists.end(), &existing));
            --m_isRemoveDirty;
        }
        if (type != QBScheduleType::TIMER) {
            // Only the pause state is taken over; the existing schedule keeps its first priority.
            existing.setPasued(pasued);
            return;
        }
        if (existing.type() != QBScheduleType::TIMER) {
            // A per-frame or render schedule has no timing to restart: it stays what it is.
            engine::Log::Error(
                "QBSchedule.AddScheduleTimer: the target already has this callback as a non-timer");
            return;
        }
        // Compared before ResetTimer overwrites the old priority. An unchanged priority needs no
        // new sort.
        if (existing.priority() != priority) m_isSort = true;
        static_cast<QBScheduleTimer&>(existing).ResetTimer(pasued, interval, delay, repeat, priority);
        return;
    }
    std::unique_ptr<QBBasicSchedule> schedule;
    switch (type) {
        case QBScheduleType::SCHEDULE:
            schedule = std::make_unique<QBScheduleEntry>(handler, target, priority, pasued);
            break;
        case QBScheduleType::RENDER:
            schedule = std::make_unique<QBScheduleRender>(handler, target, pasued);
            break;
        case QBScheduleType::TIMER:
            // The timer gets this scheduler so that it can mark itself once its repeat count is
            // reached.
            schedule = std::make_unique<QBScheduleTimer>(handler, target, pasued, interval, delay, repeat,
                                                         priority, *this);
            break;
    }
    // The raw pointer is indexed first, because the move on the next line leaves the local
    // unique_ptr null.
    targetList.push_back(schedule.get());
    m_lists.push_back(std::move(schedule));
    m_isSort = true;
}

QBBasicSchedule* QBSchedule::findLive(const QBLoopHandler& handler, const void* target) {
    auto it = m_Alls.find(target);
    if (it == m_Alls.end()) return nullptr;
    const int index = findSchedule(it->second, handler);
    if (index < 0) return nullptr;
    QBBasicSchedule* schedule = it->second[static_cast<std::size_t>(index)];
    // A marked schedule counts as absent, so pausing or resuming it has no effect and removing it
    // twice cannot put it in m_removeLists twice.
    return schedule->isDirty ? nullptr : schedule;
}

void QBSchedule::PauseShcedule(const QBLoopHandler& handler, const void* target) {
    if (QBBasicSchedule* schedule = findLive(handler, target)) schedule->setPasued(true);
}

void QBSchedule::ResumeShcedule(const QBLoopHandler& handler, const void* target) {
    if (QBBasicSchedule* schedule = findLive(handler, target)) schedule->setPasued(false);
}

void QBSchedule::RemoveSchedule(const QBLoopHandler& handler, const void* target) {
    if (QBBasicSchedule* schedule = findLive(handler, target)) Mark(*schedule);
}

void QBSchedule::RemoveAllSchedule(const void* target) {
    auto it = m_Alls.find(target);
    if (it == m_Alls.end()) return;
    const std::vector<QBBasicSchedule*>& list = it->second;
    // Marking leaves this list untouched, so iterating it here is sound; the entries go later, in
    // TakeOutMarked.
    for (auto schedule = list.rbegin(); schedule != list.rend(); ++schedule) {
        if (!(*schedule)->isDirty) Mark(**schedule);
    }
}

void QBSchedule::Mark(QBBasicSchedule& schedule) {
    schedule.isDirty = true;
    m_removeLists.push_back(&schedule);
    // Counts the entries of m_removeLists; revival and the purge keep the two in step.
    ++m_isRemoveDirty;
}

void QBSchedule::Update(float dlt) {
    // A nested advance could sort m_lists or free schedules under the outer loop.
    if (updating_) return;
    AdvanceScope scope(updating_);
    if (m_isSort) {
        // Cleared before the callbacks run, so a sort requested by one of them is kept for the
        // next frame.
        m_isSort = false;
        // Stable, so equal priorities keep their registration order.
        std::stable_sort(m_lists.begin(), m_lists.end(),
                         [](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
    }
    // Lowest priority first. Schedules a callback appends lie beyond the count and start next frame.
    try {
        // The list is sorted highest priority first and walked from the back: 5000, 1000, 500 runs
        // as 500, 1000, 5000. Among equal priorities the latest registered therefore runs first.
        for (std::size_t i = m_lists.size(); i-- > 0;) {
            // The reference is to the schedule itself, not to its slot, so it survives m_lists
            // reallocating when a callback adds a schedule.
            QBBasicSchedule& schedule = *m_lists[i];
            if (!schedule.pasued() && !schedule.isDirty) schedule.Update(dlt);
        }
    } catch (...) {
        // The callback's error is its owner's to report; what was marked still goes now.
        if (m_isRemoveDirty > 0) TakeOutMarked();
        throw;
    }
    if (m_isRemoveDirty > 0) TakeOutMarked();
}

void QBSchedule::TakeOutMarked() {
    for (auto it = m_removeLists.rbegin(); it != m_removeLists.rend(); ++it) {
        QBBasicSchedule* schedule = *it;
        auto targetList = m_Alls.find(schedule->target());
        if (targetList == m_Alls.end()) continue;
        std::vector<QBBasicSchedule*>& list = targetList->second;
        // Needs the schedule still indexed under its target, which holds because marking does not
        // touch m_Alls.
        list.erase(std::find(list.begin(), list.end(), schedule));
        // Dropping the empty list keeps m_Alls from collecting keys of targets that have no
        // schedules left.
        if (list.empty()) m_Alls.erase(targetList);
        schedule->Destroy();
        // m_lists owns the schedule: this frees it.
        m_lists.erase(std::find_if(m_lists.begin(), m_lists.end(),
                                   [schedule](const auto& owned) { return owned.get() == schedule; }));
    }
    m_removeLists.clear();
    m_isRemoveDirty = 0;
}

int QBSchedule::findSchedule(const std::vector<QBBasicSchedule*>& list, const QBLoopHandler& handler) {
    // Returns the index of the match, or -1 when the target lacks this callback. addSchedule runs
    // this search before it appends, so at most one entry matches.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i]->loopHandler() == handler) return static_cast<int>(i);
    }
    return -1;
}

int QBSchedule::compare(const QBBasicSchedule& a1, const QBBasicSchedule& a2) {
    // Negative puts a1 first, so the higher priority sorts to the front: 1000 against 500 gives
    // -1. Update's backward walk relies on this direction.
    if (a1.priority() > a2.priority()) return -1;
    if (a1.priority() < a2.priority()) return 1;
    return 0;
}

}  // namespace Quenby
