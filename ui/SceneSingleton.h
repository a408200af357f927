// Base of a scene component of which one instance is wanted. The component caches itself when
// it wakes; Instance() creates an object carrying one when the scene has none.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

template <class T>
class SceneSingleton : public engine::Component {
  public:
    static T* Instance() {
        if (T* cached = _instance.Get()) return cached;
        engine::GameObject* holder = engine::GameObject::Create(T::StaticType().name);
        // Waking the new component caches it.
        T* created = holder->AddComponent<T>();
        _instance = created;
        return created;
    }

    void Awake() override {
        _instance = static_cast<T*>(this);
        OnSingletonInit();
    }

  protected:
    SceneSingleton() = default;
    // Runs once the component has been cached as the instance.
    virtual void OnSingletonInit() {}

    static inline engine::Ref<T> _instance;
};

}  // namespace game
