// The one running scene: root objects, the live components the frame loop updates, routines,
// delayed calls and the objects waiting to be destroyed at the end of the frame.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Component;
class Transform;

class Scene {
  public:
    static Scene& Active();
    // Destroys every object (persistent ones too) and starts an empty scene (tests).
    static void Reset();

    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Puts a detached object into the scene under `parent` (a root when null) and runs the
    // life cycle of every component in it that is now active.
    GameObject* Attach(std::unique_ptr<GameObject> object, Transform* parent = nullptr);
    // Puts several roots in at once, then runs their life cycles: an Awake may look up any of them.
    void AttachRoots(std::vector<std::unique_ptr<GameObject>> roots);
    // Destroys every root that is not persistent, at once.
    void Clear();
    void DestroyImmediate(GameObject* object);

    // Frame steps, in the order the frame loop calls them.
    void RunStarts();
    void FixedUpdate();
    void Update();
    void RunRoutines();
    void RunInvokes();
    void LateUpdate();
    void RunEndOfFrameRoutines();
    void RunDestroys();

    // Used by GameObject and Component.
    void SetLive(Component& component, bool live);
    void QueueDestroy(Object* object);
    RoutineId AddRoutine(Component& owner, Routine::Handle handle);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component& owner);
    void AddInvoke(Component& owner, std::string method, float delay, float repeatRate);
    void CancelInvokes(const Component& owner, std::string_view method);
    bool IsInvoking(const Component& owner, std::string_view method) const;
    std::size_t LiveComponentCount() const { return liveCount_; }

  private:
    friend class Transform;

    struct RoutineEntry {
        RoutineId id = 0;
        Ref<Component> owner;
        Routine::Handle handle;
        bool stopRequested = false;
    };
    struct InvokeEntry {
        Ref<Component> owner;
        std::string method;
        double dueAt = 0.0;
        float repeatRate = 0.0f;
        bool cancelled = false;
    };

    std::unique_ptr<GameObject> Detach(GameObject* object);
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void StepRoutines(bool endOfFrame);
    void StopEntry(RoutineEntry& entry);
    // A routine that ended on an exception is logged with its component.
    static void LogRoutineError(const Ref<Component>& owner, Routine::Handle handle);
    // The live components that have one per-frame step, in the order they became live.
    // Those that stop being live leave null slots, compacted when no pass runs.
    struct StepList {
        std::vector<Component*> members;
        std::size_t dead = 0;
    };
    enum StepListIndex { kUpdateList, kLateUpdateList, kFixedUpdateList, kStepListCount };

    void CompactLive();
    void UpdateLive(StepListIndex list, void (Component::*step)(), const char* stepName);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::array<StepList, kStepListCount> stepLists_;
    std::size_t liveCount_ = 0;
    bool updatingLive_ = false;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<RoutineEntry> routines_;
    std::vector<InvokeEntry> invokes_;
    std::vector<Object*> destroyQueue_;
    RoutineId nextRoutineId_ = 1;
    Routine::Handle running_;
};

}  // namespace engine
