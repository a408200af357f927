/*
 * Builds scene objects, drives the life cycle of their components and searches the tree of active
 * objects. Changes to activation, to a component's enabled flag or to the component list end in
 * UpdateComponentActivation, which compares the wanted state with awoken_ and live_ and calls what
 * is missing. UpdateActivation applies it to a whole subtree, parents first, since a child reads
 * its parent's activeInHierarchy_. Life cycle methods can call back into this code, so flags are
 * set before those calls and loops allow for lists that grow.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/StepGuard.h"
#include "engine/core/Tags.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

// The transform is adopted before anything else can be added, which makes it the first component.
// inScene_ is still false here, so no Awake runs during construction.
GameObject::GameObject(std::string name, bool withRectTransform) : name_(std::move(name)) {
    if (withRectTransform) {
        auto transform = std::make_unique<RectTransform>();
        transform_ = transform.get();
        AdoptComponent(std::move(transform), FrameStepsOf<RectTransform>());
    } else {
        auto transform = std::make_unique<Transform>();
        transform_ = transform.get();
        AdoptComponent(std::move(transform), FrameStepsOf<Transform>());
    }
}

GameObject::~GameObject() {
    // Children first, so that no child outlives the transform it refers to.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent, bool withRectTransform) {
    return Scene::Active().Attach(CreateDetached(std::move(name), withRectTransform), parent);
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name, bool withRectTransform) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), withRectTransform));
}

const std::string& GameObject::Tag() const {
    return Tags::Name(tagId_);
}

bool GameObject::SetTag(std::string_view tag) {
    const int id = Tags::Id(tag);
    if (id == Tags::kUndeclared) {
        Log::Error("Tag: " + std::string(tag) + " is not defined.");
        return false;
    }
    tagId_ = id;
    return true;
}

bool GameObject::CompareTag(std::string_view tag) const {
    return Tags::Id(tag) == tagId_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Outside the scene the flag is just stored, and UpdateActivation takes it into account once
    // the object is in.
    if (inScene_) UpdateActivation();
}

Component* GameObject::AdoptComponent(std::unique_ptr<Component> component, FrameSteps steps) {
    // The owner and steps are set, and the component is in the list, before activation, because
    // its Awake may already use its object. The raw pointer stays good if that Awake adds more
    // components: the vector may move its unique_ptrs, but not what they point to.
    component->gameObject_ = this;
    component->steps_ = steps;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // Only the new component can change state: the object's own activation is unchanged.
    if (inScene_) UpdateComponentActivation(*raw);
    return raw;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type || !type->create) {
        Log::Error("AddComponent: unknown component type " + std::string(typeName));
        return nullptr;
    }
    return AddComponent(*type);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    // Returns null without logging; the overload by name has reported the error before it gets
    // here.
    if (!type.create) return nullptr;
    return AdoptComponent(type.create(), type.frameSteps);
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    // A component waiting for destruction is still in the list but no longer counts as found.
    for (const auto& component : components_)
        if (!component->destroyPending_ && component->Type().IsA(typeName)) return component.get();
    return nullptr;
}

Component* GameObject::GetComponentWithRole(ComponentRoles role) const {
    for (const auto& component : components_)
        if (component->HasRole(role) && !component->destroyPending_) return component.get();
    return nullptr;
}

// Brings every component's life cycle in line with the object's activation: Awake on the
// first activation, OnEnable / OnDisable as the component becomes live or stops being live.
// Parents go before children.
void GameObject::UpdateActivation() {
    // A root has no parent to hold it back. With an inactive parent, a child whose own activeSelf_
    // is true still gets activeInHierarchy_ false.
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    activeInHierarchy_ = inScene_ && activeSelf_ && parentActive && !destroyPending_;
    // Indexed because an Awake or OnEnable may add components and reallocate the vector. One added
    // meanwhile was activated by AdoptComponent already, and meeting it again here changes
    // nothing.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (!UpdateComponentActivation(*components_[i])) return;  // Awake deactivated this object
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActivation();
}

bool GameObject::UpdateComponentActivation(Component& component) {
    if (component.destroyPending_) {
        // Waiting for the end of the frame: it wakes no more, but stops being live with its
        // object, so that nothing freed with the object is left in the update list.
        if (component.live_ && !activeInHierarchy_) DisableComponent(component);
        return true;
    }
    if (activeInHierarchy_ && !component.awoken_) {
        // Set before the call, so that a nested activation from inside Awake, such as SetEnabled
        // or SetActive, does not run Awake a second time.
        component.awoken_ = true;
        component.waking_ = true;
        GuardStep(component, "Awake", [&component] { component.Awake(); });
        component.waking_ = false;
        if (!activeInHierarchy_ || !component.enabled_) {
            // It will not become live now: what its Awake started would wait for a later activation.
            Scene::Active().StopRoutines(component);
            Scene::Active().CancelInvokes(component, {});
        }
        // The SetActive(false) made in Awake has already run its own UpdateActivation over the
        // components and children, so false tells the outer pass to stop instead of repeating it.
        if (!activeInHierarchy_) return false;
    }
    const bool shouldBeLive = activeInHierarchy_ && component.enabled_;
    if (shouldBeLive && !component.live_) {
        // Live before OnEnable runs: waking_ is normally false again by then, so CanRunRoutines
        // would otherwise refuse a routine started from OnEnable.
        component.live_ = true;
        Scene::Active().SetLive(component, true);
        GuardStep(component, "OnEnable", [&component] { component.OnEnable(); });
    } else if (!shouldBeLive && component.live_) {
        DisableComponent(component);
    }
    return true;
}

void GameObject::DisableComponent(Component& component) {
    // Cleared before OnDisable, so that outside Awake a routine or delayed call started there is
    // refused.
    component.live_ = false;
    Scene::Active().SetLive(component, false);
    GuardStep(component, "OnDisable", [&component] { component.OnDisable(); });
}

// Marks the whole subtree without calling any life cycle method; that takes a following
// UpdateActivation.
void GameObject::SetInScene(bool inScene) {
    inScene_ = inScene;
    for (auto& child : children_) child->SetInScene(inScene);
}

// Hands ownership to the caller, or returns null when the object is not a direct child. inScene_
// and the activation flags keep their values.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    // Moved out before the erase, which would otherwise destroy the child.
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

namespace {

// Depth first, an object before its children. An inactive object ends the search of its branch, as
// nothing below it can be active.
template <class Visit>
GameObject* FindInTree(GameObject* object, const Visit& match) {
    if (!object->ActiveInHierarchy()) return nullptr;
    if (match(*object)) return object;
    for (const auto& child : object->Children())
        if (GameObject* found = FindInTree(child.get(), match)) return found;
    return nullptr;
}

// Same order and pruning as FindInTree, but matches are appended and out is not cleared first.
template <class Visit>
void CollectInTree(GameObject* object, const Visit& match, std::vector<GameObject*>& out) {
    if (!object->ActiveInHierarchy()) return;
    if (match(*object)) out.push_back(object);
    for (const auto& child : object->Children()) CollectInTree(child.get(), match, out);
}

}  // namespace

// Roots are searched one after another to their full depth: a "Door" deep under the first root is
// found before a second root named "Door".
GameObject* GameObject::Find(std::string_view name) {
    for (const auto& root : Scene::Active().Roots())
        if (GameObject* found =
                FindInTree(root.get(), [name](const GameObject& o) { return o.Name() == name; }))
            return found;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    const int id = Tags::Id(tag);
    if (id == Tags::kUndeclared) {
        Log::Error("Tag: " + std::string(tag) + " is not defined.");
        return nullptr;
    }
    for (const auto& root : Scene::Active().Roots())
        if (GameObject* found = FindInTree(root.get(), [id](const GameObject& o) { return o.TagId() == id; }))
            return found;
    return nullptr;
}

bool GameObject::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) {
    const int id = Tags::Id(tag);
    if (id == Tags::kUndeclared) return false;
    for (const auto& root : Scene::Active().Roots())
        CollectInTree(
            root.get(), [id](const GameObject& o) { return o.TagId() == id; }, out);
    // True means that the tag is declared, even if no object was added.
    return true;
}

void GameObject::Destroy(Object* object) {
    if (object) Scene::Active().QueueDestroy(object);
}

}  // namespace engine
