/*
 * Carries out a component's requests through its owner and the active scene. The object decides
 * when the component becomes live, while routines and delayed calls are kept by the scene, with
 * this component passed as their owner.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

const TypeInfo& Component::StaticType() {
    static const TypeInfo& info = TypeRegistry::Define("Component", "");
    return info;
}

const TypeInfo& Component::Type() const {
    return StaticType();
}

Component::~Component() = default;

Transform* Component::GetTransform() const {
    return gameObject_ ? gameObject_->GetTransform() : nullptr;
}

// Needs an owning object, unlike GetTransform, which returns null without one.
const std::string& Component::Name() const {
    return gameObject_->Name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Outside the scene just the flag changes; UpdateComponentActivation reads it when it next
    // runs.
    if (gameObject_ && gameObject_->InScene()) gameObject_->UpdateComponentActivation(*this);
}

RoutineId Component::StartCoroutine(Routine routine) {
    // An id of 0 means that nothing was started, as the component is neither live nor enabled
    // inside its Awake.
    if (!CanRunRoutines()) return 0;
    return Scene::Active().AddRoutine(*this, routine.Release());
}

void Component::StopCoroutine(RoutineId id) {
    Scene::Active().StopRoutine(id);
}

void Component::StopAllCoroutines() {
    Scene::Active().StopRoutines(*this);
}

void Component::Invoke(std::string method, float delay, float repeatRate) {
    if (!CanRunRoutines()) return;
    Scene::Active().AddInvoke(*this, std::move(method), delay, repeatRate);
}

void Component::CancelInvoke() {
    Scene::Active().CancelInvokes(*this, {});
}

void Component::CancelInvoke(std::string_view method) {
    Scene::Active().CancelInvokes(*this, method);
}

bool Component::IsInvoking(std::string_view method) const {
    return Scene::Active().IsInvoking(*this, method);
}

}  // namespace engine
