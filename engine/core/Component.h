// Base of every behaviour on a GameObject, with the usual life cycle:
// Awake (first activation), OnEnable, Start (before the first Update), Update, LateUpdate,
// FixedUpdate, OnDisable, OnDestroy. Components also start routines and delayed calls.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/ComponentRoles.h"
#include "engine/core/FrameSteps.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct TypeInfo;

class Component : public Object {
  public:
    ~Component() override;

    static const TypeInfo& StaticType();
    virtual const TypeInfo& Type() const;

    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return live_; }
    bool HasRole(ComponentRoles role) const { return (roles_ & role) != 0; }

    template <class T>
    T* GetComponent() const;

    // Runs the routine at once up to its first wait; it stops when this component is
    // disabled or destroyed. From Awake too: the routine goes on once the component is live.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Calls the registered method by name after `delay` seconds of game time, every
    // `repeatRate` seconds when positive. Dropped when this component is disabled. Works from
    // Awake as from any later step.
    void Invoke(std::string method, float delay, float repeatRate = 0.0f);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // 2D trigger contacts with another collider.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    // Pointer over this object's collider, mouse style.
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}

  protected:
    Component() = default;
    void AddRole(ComponentRoles role) { roles_ |= role; }

  private:
    friend class GameObject;
    // Live, or in its Awake and about to become live: routines and delayed calls may start.
    bool CanRunRoutines() const { return live_ || (waking_ && enabled_); }

    friend class Scene;
    friend class ObjectBuilder;
    friend class ObjectCloner;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool waking_ = false;  // inside Awake
    bool started_ = false;
    bool live_ = false;  // OnEnable called and OnDisable not yet
    bool destroyPending_ = false;
    // The steps its class has, and its slot in the scene's list of each (-1: not listed).
    FrameSteps steps_ = kAllFrameSteps;
    ComponentRoles roles_ = 0;
    std::array<int, 3> stepSlots_{-1, -1, -1};
    bool counted_ = false;  // among the scene's live components
};

}  // namespace engine

// Component::GetComponent needs the whole GameObject.
#include "engine/core/GameObject.h"

// Declares a component's type information; pair it with TB_REGISTER in the source file.
#define TB_COMPONENT(Class)                        \
  public:                                          \
    static const ::engine::TypeInfo& StaticType(); \
    const ::engine::TypeInfo& Type() const override;
