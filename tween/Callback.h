// A tween's start or completion call: a method called by name on a target object, with one
// parameter (text, number, object...), or a C++ callable.
//   .onComplete = {panel, "OnPageBtnComplite"}
//   .onComplete = {commandObject, "OnTweenComplete", engine::Ref<engine::Component>(command)}
//   .onComplete = [this] { Arrived(); }
#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/reflect/Arg.h"
#include "tween/MethodName.h"

namespace tween {

struct Callback {
    Callback() = default;
    Callback(engine::GameObject* target, MethodName method, engine::Arg parameter = {})
        : target(target), method(std::move(method)), parameter(std::move(parameter)) {}
    // The component's object is the target: every component on it with the method is called.
    Callback(const engine::Component* target, MethodName method, engine::Arg parameter = {})
        : Callback(target ? target->GetGameObject() : nullptr, std::move(method), std::move(parameter)) {}
    template <class F>
    requires std::invocable<F&> &&(!std::is_pointer_v<std::decay_t<F>>)Callback(F function)
        : function(std::move(function)) {}

    // Calls the callable, or sends the method to the target when it still exists.
    void Invoke() const;
    bool Empty() const { return !function && method.empty(); }

    engine::Ref<engine::GameObject> target;
    MethodName method;
    engine::Arg parameter;
    std::function<void()> function;
};

}  // namespace tween
