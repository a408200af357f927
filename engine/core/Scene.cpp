/*
 * Holds the scene's objects and runs their components' steps, routines and delayed calls. Root
 * objects are owned here and children by their parents; SetLive enters a component in the lists
 * that the update passes walk. Game code called from a pass may add, stop or destroy things, so
 * the passes over steps, routines and delayed calls go by index up to a count taken at the start.
 * Removal during them leaves an empty or marked entry, which is erased later.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StepGuard.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Messages.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

Scene& Scene::Active() {
    static Scene scene;
    return scene;
}

// Persistent roots lose their mark first, or Clear would spare them. The lists are emptied after
// Clear because destroying objects still works through them.
void Scene::Reset() {
    Scene& scene = Active();
    for (auto& root : scene.roots_) root->SetPersistent(false);
    scene.Clear();
    scene.routines_.clear();
    scene.invokes_.clear();
    scene.pendingStarts_.clear();
    scene.destroyQueue_.clear();
    scene.name_.clear();
}

// The new owner takes the object before it is activated, so code that runs on activation finds it
// in its place. Under a parent outside the scene it is not activated here.
GameObject* Scene::Attach(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject* raw = object.get();
    if (parent) {
        GameObject* parentObject = parent->GetGameObject();
        raw->parent_ = parentObject;
        parentObject->children_.push_back(std::move(object));
        raw->SetInScene(parentObject->InScene());
    } else {
        roots_.push_back(std::move(object));
        raw->SetInScene(true);
    }
    if (raw->InScene()) raw->UpdateActivation();
    return raw;
}

// Every root is in the scene before the first one is activated, so the order of the list doesn't
// decide which roots are there to be found. The handles cover a root destroyed by the activation
// of an earlier one.
void Scene::AttachRoots(std::vector<std::unique_ptr<GameObject>> roots) {
    std::vector<Ref<GameObject>> added;
    for (auto& root : roots) {
        root->SetInScene(true);
        added.emplace_back(root.get());
        roots_.push_back(std::move(root));
    }
    for (Ref<GameObject>& root : added)
        if (GameObject* object = root.Get()) object->UpdateActivation();
}

// Hands ownership to the caller, or returns null when the object is not a root. Discarding the
// result frees the object.
std::unique_ptr<GameObject> Scene::Detach(GameObject* object) {
    auto it =
        std::find_if(roots_.begin(), roots_.end(), [object](const auto& r) { return r.get() == object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void Scene::Clear() {
    // Collected first, because DestroyNow erases from roots_ and would upset a loop over it.
    std::vector<GameObject*> doomed;
    for (auto& root : roots_)
        if (!root->Persistent()) doomed.push_back(root.get());
    for (GameObject* object : doomed) DestroyNow(object);
    CompactLive();
}

void Scene::DestroyImmediate(GameObject* object) {
    DestroyNow(object);
    CompactLive();
}

// Disables the subtree (OnDisable), calls OnDestroy on every component that woke, then
// frees it. References to anything in it test empty afterwards.
void Scene::DestroyNow(GameObject* object) {
    if (!object) return;
    object->destroyPending_ = true;
    object->UpdateActivation();
    // An object's components get OnDestroy before those of its children, and nothing is freed
    // until the whole subtree has been visited.
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* current = stack.back();
        stack.pop_back();
        for (auto& component : current->components_) {
            if (component->awoken_) GuardStep(*component, "OnDestroy", [&] { component->OnDestroy(); });
            StopRoutines(*component);
            CancelInvokes(*component, {});
        }
        for (auto& child : current->children_) stack.push_back(child.get());
    }
    // Ownership is taken out of the parent or the root list first, so the subtree is no longer
    // reachable from there while its destructors run.
    std::unique_ptr<GameObject> owned =
        object->Parent() ? object->Parent()->DetachChild(object) : Detach(object);
    owned.reset();
}

// Follows the order of DestroyNow for one component: disable, OnDestroy, then drop its routines
// and delayed calls. Erasing it from the owner's list comes last, as the steps before still use
// it.
void Scene::DestroyComponentNow(Component* component) {
    GameObject* owner = component->GetGameObject();
    if (component->live_) owner->DisableComponent(*component);
    if (component->awoken_) GuardStep(*component, "OnDestroy", [component] { component->OnDestroy(); });
    StopRoutines(*component);
    CancelInvokes(*component, {});
    auto& list = owner->components_;
    list.erase(
        std::remove_if(list.begin(), list.end(), [component](const auto& c) { return c.get() == component; }),
        list.end());
}

// The pending flag keeps an object from being queued twice. Null, or an object that is neither a
// GameObject nor a Component, is ignored.
void Scene::QueueDestroy(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroyPending_) return;
        go->destroyPending_ = true;
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        if (component == component->GetTransform()) {
            // The object's children, position and look-ups all hang on its transform.
            Log::Error("Destroy: the Transform of " + component->Name() +
                       " goes only with its object; destroy the object instead");
            return;
        }
        if (component->destroyPending_) return;
        component->destroyPending_ = true;
    } else {
        return;
    }
    destroyQueue_.push_back(object);
}

void Scene::RunDestroys() {
    // Destroying may queue more (OnDestroy of one object destroying another).
    while (!destroyQueue_.empty()) {
        std::vector<Object*> batch;
        batch.swap(destroyQueue_);
        // Handles are made for the whole batch before anything in it is destroyed, so an entry
        // freed along with an earlier one tests empty.
        std::vector<Ref<Object>> refs(batch.begin(), batch.end());
        for (Ref<Object>& ref : refs) {
            Object* object = ref.Get();
            if (!object) continue;  // already gone with its parent
            if (auto* go = dynamic_cast<GameObject*>(object))
                DestroyNow(go);
            else if (auto* component = dynamic_cast<Component*>(object))
                DestroyComponentNow(component);
        }
    }
    CompactLive();
}

namespace {

// Entry i is the step flag for stepLists_[i], so the order must match the StepListIndex values.
constexpr std::array<FrameSteps, 3> kStepOfList{kUpdateStep, kLateUpdateStep, kFixedUpdateStep};

}  // namespace

// May be called again with the same state: counted_ guards the live count, and a slot of 0 or more
// shows that the component is already in a list. Going live also queues Start if it has not run;
// going off ends the component's routines and delayed calls.
void Scene::SetLive(Component& component, bool live) {
    if (live) {
        if (!component.counted_) ++liveCount_;
        component.counted_ = true;
        for (std::size_t list = 0; list < stepLists_.size(); ++list) {
            if (!(component.steps_ & kStepOfList[list]) || component.stepSlots_[list] >= 0) continue;
            component.stepSlots_[list] = static_cast<int>(stepLists_[list].members.size());
            stepLists_[list].members.push_back(&component);
        }
        if (!component.started_) pendingStarts_.push_back(&component);
    } else {
        if (component.counted_) --liveCount_;
        component.counted_ = false;
        for (std::size_t list = 0; list < stepLists_.size(); ++list) {
            int& slot = component.stepSlots_[list];
            if (slot < 0) continue;
            // Nulled rather than erased, so the slot numbers of other components stay right and a
            // running pass does not skip one.
            stepLists_[list].members[static_cast<std::size_t>(slot)] = nullptr;
            ++stepLists_[list].dead;
            slot = -1;
        }
        StopRoutines(component);
        CancelInvokes(component, {});
    }
}

// Closes the gaps and renumbers the survivors in their old order: with A, null, C, the last moves
// from slot 2 to slot 1 and the list shrinks to two. During a pass it does nothing, and the gaps
// stay for a later call.
void Scene::CompactLive() {
    if (updatingLive_) return;
    for (std::size_t list = 0; list < stepLists_.size(); ++list) {
        StepList& steps = stepLists_[list];
        if (steps.dead == 0) continue;
        std::size_t write = 0;
        for (Component* component : steps.members) {
            if (!component) continue;
            component->stepSlots_[list] = static_cast<int>(write);
            steps.members[write++] = component;
        }
        steps.members.resize(write);
        steps.dead = 0;
    }
}

void Scene::RunStarts() {
    // Start may enable more components; they start in the same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* component = pendingStarts_[i].Get();
        // A component may have been destroyed or disabled since it was queued, or be queued twice
        // after being switched off and on.
        if (!component || component->started_ || !component->live_) continue;
        // Set before the call, so a Start that throws is not tried again.
        component->started_ = true;
        GuardStep(*component, "Start", [component] { component->Start(); });
    }
    pendingStarts_.clear();
}

void Scene::FixedUpdate() {
    UpdateLive(kFixedUpdateList, &Component::FixedUpdate, "FixedUpdate");
}

void Scene::Update() {
    UpdateLive(kUpdateList, &Component::Update, "Update");
}

void Scene::LateUpdate() {
    UpdateLive(kLateUpdateList, &Component::LateUpdate, "LateUpdate");
}

// Components enabled during the pass wait for the next one; those destroyed at once leave null
// slots, compacted after the pass so that nothing moves under the loop.
void Scene::UpdateLive(StepListIndex list, void (Component::*step)(), const char* stepName) {
    updatingLive_ = true;
    // Refers to the vector itself, not to its elements: a component enabled during the pass can
    // make the storage move, and indexing still finds it.
    const std::vector<Component*>& members = stepLists_[list].members;
    const std::size_t count = members.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = members[i];
        if (!c || !c->started_) continue;
        // Written out rather than through GuardStep: this loop runs for every component in every
        // frame, and the lambda's call through a member pointer measured slower.
        try {
            (c->*step)();
        } catch (...) {
            LogStepException(*c, stepName);
        }
    }
    updatingLive_ = false;
}

// ---- routines ----

RoutineId Scene::AddRoutine(Component& owner, Routine::Handle handle) {
    // From here on the handle is owned by the scene: it is either destroyed below or kept in
    // routines_.
    if (!handle) return 0;
    const RoutineId id = nextRoutineId_++;
    // Runs at once up to the first wait, as a routine started from code expects.
    const Ref<Component> ownerRef(&owner);
    handle.resume();
    LogRoutineError(ownerRef, handle);
    const Component* alive = ownerRef.Get();
    // The first run may have finished the routine, destroyed its owner or left it unable to run
    // routines. The id returned then matches no entry, so stopping it does nothing.
    if (handle.done() || !alive || !alive->CanRunRoutines()) {
        handle.destroy();
        return id;
    }
    routines_.push_back({id, ownerRef, handle});
    return id;
}

void Scene::LogRoutineError(const Ref<Component>& owner, Routine::Handle handle) {
    if (!handle.done() || !handle.promise().error) return;
    // Rethrown so that the logging calls run inside a handler, where the exception is the current
    // one.
    try {
        std::rethrow_exception(handle.promise().error);
    } catch (...) {
        if (const Component* component = owner.Get())
            LogStepException(*component, "routine");
        else
            Log::CurrentException("A routine of a destroyed object");
    }
}

// A routine that is running right now (it stopped itself) is freed once it suspends.
void Scene::StopEntry(RoutineEntry& entry) {
    if (!entry.handle) return;
    if (entry.handle == running_) {
        entry.stopRequested = true;
        return;
    }
    // Frees the routines it awaits as well, since each is held by a Routine object inside its
    // caller's frame. The emptied entry stays until StepRoutines erases it, which keeps the
    // indexes steady.
    entry.handle.destroy();
    entry.handle = {};
}

void Scene::StopRoutine(RoutineId id) {
    for (RoutineEntry& entry : routines_)
        if (entry.id == id) StopEntry(entry);
}

void Scene::StopRoutines(const Component& owner) {
    for (RoutineEntry& entry : routines_)
        if (entry.owner.Get() == &owner) StopEntry(entry);
}

namespace {

// The innermost routine a chain of co_awaited routines is waiting in.
Routine::Handle Innermost(Routine::Handle handle) {
    while (handle.promise().child) handle = handle.promise().child;
    return handle;
}

// Each wait belongs to one of the two steps: EndOfFrame ends only in the late one, the others only
// in the ordinary one. Seconds needs both the time and a later frame, so a wait of 0 still lasts
// until the next frame. The small tolerance absorbs rounding in the summed time.
bool WaitIsOver(const Routine::promise_type& p, bool endOfFrame) {
    switch (p.wait) {
        case WaitKind::None:
            return !endOfFrame;
        case WaitKind::Seconds:
            return !endOfFrame && Time::FrameCount() >= p.resumeFrame &&
                   Time::TimeSinceStart() >= p.resumeAt - 1e-9;
        case WaitKind::NextFrame:
            return !endOfFrame && Time::FrameCount() >= p.resumeFrame;
        case WaitKind::EndOfFrame:
            return endOfFrame;
        case WaitKind::Until:
            return !endOfFrame && p.until && p.until();
    }
    return false;
}

// Walks down from the root, as promises link only to their child. The child must be somewhere
// below the root, or the walk runs off the end of the chain.
Routine::Handle CallerOf(Routine::Handle root, Routine::Handle child) {
    while (root.promise().child != child) root = root.promise().child;
    return root;
}

// Resumes the innermost routine; when it finishes, its caller continues at once.
void Advance(Routine::Handle root) {
    // If the root awaits A and A awaits B, B is resumed. Should B finish, A continues, and if that
    // finishes too, the root does. The loop stops at a routine that waits again or at the root,
    // whose frame the caller of this function frees.
    Routine::Handle current = Innermost(root);
    current.promise().wait = WaitKind::None;
    current.resume();
    while (current != root && current.done()) {
        Routine::Handle caller = CallerOf(root, current);
        caller.promise().child = {};
        // The finished routine belongs to the Routine object awaited in the caller's frame.
        caller.resume();
        current = caller;
    }
}

}  // namespace

void Scene::StepRoutines(bool endOfFrame) {
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Entries are looked up by index each time, because a routine that starts another can make
        // the vector move. The new one lies beyond count and is first stepped in a later call.
        Routine::Handle handle = routines_[i].handle;
        if (!handle) continue;
        Component* owner = routines_[i].owner.Get();
        if (!owner || !owner->IsActiveAndEnabled()) {
            handle.destroy();
            routines_[i].handle = {};
            continue;
        }
        bool over = false;
        // A WaitUntil condition is game code: one that throws ends its routine.
        if (!GuardStep(*owner, "WaitUntil",
                       [&] { over = WaitIsOver(Innermost(handle).promise(), endOfFrame); })) {
            handle.destroy();
            routines_[i].handle = {};
            continue;
        }
        if (!over) continue;
        // Marks the routine as running, so that a stop from inside it, even by destroying its
        // owner, only sets stopRequested. Its frame then outlives Advance and the error check, and
        // is freed below.
        running_ = handle;
        Advance(handle);
        running_ = {};
        LogRoutineError(routines_[i].owner, handle);
        if (routines_[i].handle && (routines_[i].handle.done() || routines_[i].stopRequested)) {
            routines_[i].handle.destroy();
            routines_[i].handle = {};
        }
    }
    std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
}

void Scene::RunRoutines() {
    StepRoutines(false);
}

void Scene::RunEndOfFrameRoutines() {
    StepRoutines(true);
}

// ---- delayed calls ----

void Scene::AddInvoke(Component& owner, std::string method, float delay, float repeatRate) {
    // The due time is absolute game time. A repeatRate of 0 or less makes it a single call.
    invokes_.push_back(
        {Ref<Component>(&owner), std::move(method), Time::TimeSinceStart() + delay, repeatRate, false});
}

// An empty method name cancels all of the owner's calls. Entries are only marked, so this may be
// used from within a call that RunInvokes is making.
void Scene::CancelInvokes(const Component& owner, std::string_view method) {
    for (InvokeEntry& entry : invokes_)
        if (entry.owner.Get() == &owner && (method.empty() || entry.method == method)) entry.cancelled = true;
}

bool Scene::IsInvoking(const Component& owner, std::string_view method) const {
    for (const InvokeEntry& entry : invokes_)
        if (!entry.cancelled && entry.owner.Get() == &owner && entry.method == method) return true;
    return false;
}

void Scene::RunInvokes() {
    const double now = Time::TimeSinceStart();
    const std::size_t count = invokes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (invokes_[i].cancelled || invokes_[i].dueAt > now + 1e-9) continue;
        Component* owner = invokes_[i].owner.Get();
        if (!owner || !owner->IsActiveAndEnabled()) {
            invokes_[i].cancelled = true;
            continue;
        }
        // Copied, because the called method may add delayed calls and move the entry that holds
        // the name.
        const std::string method = invokes_[i].method;
        // Rescheduled or cancelled before the call, so the method can still cancel its own repeat.
        // Counting from the due time avoids drift: due at 1.0 with a rate of 0.5 and run at 1.2,
        // it is next due at 1.5. A late entry is called once per pass, not several times to catch
        // up.
        if (invokes_[i].repeatRate > 0.0f)
            invokes_[i].dueAt += invokes_[i].repeatRate;
        else
            invokes_[i].cancelled = true;
        GuardStep(*owner, method.c_str(), [owner, &method] {
            if (!CallMethod(*owner, method))
                Log::Warning("Invoke: " + owner->Type().name + " has no method " + method);
        });
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

}  // namespace engine
