// A named object of the scene: tag, activation, a Transform (always its first component),
// ordered children and components. The scene owns root objects, objects own their children
// and components; everything else refers to them through Ref<T>.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;
struct TypeInfo;

class GameObject final : public Object {
  public:
    // A new empty object under `parent` (a scene root when null), live at once.
    static GameObject* Create(std::string name, Transform* parent = nullptr, bool withRectTransform = false);
    // A new object outside the scene: no life cycle runs until Scene::Attach.
    static std::unique_ptr<GameObject> CreateDetached(std::string name, bool withRectTransform = false);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::string& Tag() const;
    int TagId() const { return tagId_; }
    // False (and nothing changes) when the tag is not declared.
    bool SetTag(std::string_view tag);
    bool CompareTag(std::string_view tag) const;
    bool CompareTag(int tagId) const { return tagId_ == tagId; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* GetTransform() const { return transform_; }
    GameObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    bool InScene() const { return inScene_; }
    bool DestroyPending() const { return destroyPending_; }

    template <class T>
    T* AddComponent();
    // A component of a registered type name; null (and an error logged) when unknown.
    Component* AddComponent(std::string_view typeName);
    Component* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    Component* GetComponent(std::string_view typeName) const;
    // The first component marked with the role, as GetComponent finds the first of a type.
    Component* GetComponentWithRole(ComponentRoles role) const;

    // Objects kept when another scene is loaded (roots only).
    void SetPersistent(bool persistent) { persistent_ = persistent; }
    bool Persistent() const { return persistent_; }

    // Look-ups over active objects of the scene.
    static GameObject* Find(std::string_view name);
    // Logs an error and returns null for an undeclared or empty tag.
    static GameObject* FindWithTag(std::string_view tag);
    // False for an undeclared or empty tag; otherwise every active object with it.
    static bool FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out);

    // Removes the object (or component) at the end of the frame.
    static void Destroy(Object* object);

  private:
    friend class Transform;
    friend class Scene;
    friend class Component;
    friend class ObjectBuilder;
    friend class ObjectCloner;

    GameObject(std::string name, bool withRectTransform);
    Component* AdoptComponent(std::unique_ptr<Component> component, FrameSteps steps);
    void UpdateActivation();
    // False when the component's Awake deactivated this object.
    bool UpdateComponentActivation(Component& component);
    void DisableComponent(Component& component);
    void SetInScene(bool inScene);
    std::unique_ptr<GameObject> DetachChild(GameObject* child);

    std::string name_;
    int tagId_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool inScene_ = false;
    bool persistent_ = false;
    bool destroyPending_ = false;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::AddComponent() {
    return static_cast<T*>(AdoptComponent(std::make_unique<T>(), FrameStepsOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_)
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyPending_)
            return match;
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& component : components_)
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyPending_)
            out.push_back(match);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents<T>(out);
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent_)
        if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
