// The framework's frame scheduler: per-frame, render and timer callbacks on behalf of targets,
// run in priority order (lowest first) each time the owner advances it with Update(dlt).
//
// Removal is deferred: removing only marks a schedule, marked ones are skipped, and they are
// taken out at the end of the next advance. A target has at most one schedule per callback;
// registering it again revives or updates the existing one. Targets compare by address.
// Not thread-safe: main thread only.
//
//     Quenby::QBSchedule::SetSP(std::make_unique<Quenby::QBSchedule>());
//     Quenby::QBSchedule::SP()->AddScheduleTimer({this, &AdsUnit::_timerLoadAds}, this, 45.0f, false);
//     Quenby::QBSchedule::SP()->RemoveSchedule({this, &AdsUnit::_timerLoadAds}, this);
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/schedule/QBBasicSchedule.h"
#include "foundation/schedule/QBLoopHandler.h"
#include "foundation/schedule/QBScheduleType.h"

namespace Quenby {

class QBSchedule {
  public:
    using TargetMap = std::unordered_map<const void*, std::vector<QBBasicSchedule*>>;
    // m_lists owns the schedules.
    using ScheduleList = std::vector<std::unique_ptr<QBBasicSchedule>>;

    static constexpr std::int32_t kDefaultTimerPriority = 1000;
    static constexpr std::int32_t kDefaultEntryPriority = 500;

    QBSchedule() = default;
    QBSchedule(const QBSchedule&) = delete;
    QBSchedule& operator=(const QBSchedule&) = delete;

    // The instance the game uses; null until one is installed.
    static QBSchedule* SP();
    static void SetSP(std::unique_ptr<QBSchedule> schedule);

    // repeat <= 0: endless. A callback the target already has as a timer is restarted with the new values.
    void AddScheduleTimer(const QBLoopHandler& handler, const void* target, float interval, float delay,
                          std::int32_t repeat, std::int32_t priority, bool pasued);
    void AddScheduleTimer(const QBLoopHandler& handler, const void* target, float interval,
                          std::int32_t priority, bool pasued);
    void AddScheduleTimer(const QBLoopHandler& handler, const void* target, float interval, bool pasued);
    void AddScheduleEntry(const QBLoopHandler& handler, const void* target, std::int32_t priority,
                          bool pasued);
    void AddScheduleEntry(const QBLoopHandler& handler, const void* target, bool pasued);
    void AddScheduleRender(const QBLoopHandler& handler, const void* target, bool pasued);

    void PauseShcedule(const QBLoopHandler& handler, const void* target);
    void ResumeShcedule(const QBLoopHandler& handler, const void* target);
    void RemoveSchedule(const QBLoopHandler& handler, const void* target);
    void RemoveAllSchedule(const void* target);

    // Advances one frame. Called from inside a callback it does nothing.
    void Update(float dlt);

    // Read-only views of the indexes.
    const TargetMap& Alls() const { return m_Alls; }
    const ScheduleList& Lists() const { return m_lists; }
    const std::vector<QBBasicSchedule*>& RemoveLists() const { return m_removeLists; }

  private:
    void addSchedule(const QBLoopHandler& handler, const void* target, float interval, float delay,
                     std::int32_t repeat, std::int32_t priority, bool pasued, QBScheduleType type);
    // The live (unmarked) schedule of target with this callback, or null.
    QBBasicSchedule* findLive(const QBLoopHandler& handler, const void* target);
    static int findSchedule(const std::vector<QBBasicSchedule*>& list, const QBLoopHandler& handler);
    static int compare(const QBBasicSchedule& a1, const QBBasicSchedule& a2);
    void Mark(QBBasicSchedule& schedule);
    void TakeOutMarked();

    TargetMap m_Alls;
    ScheduleList m_lists;
    std::vector<QBBasicSchedule*> m_removeLists;
    bool m_isSort = false;
    std::int32_t m_isRemoveDirty = 0;
    bool updating_ = false;
};

}  // namespace Quenby
