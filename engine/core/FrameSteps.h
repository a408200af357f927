// Which per-frame steps (Update, LateUpdate, FixedUpdate) a component class has of its own.
// Found from the class when a component is made, so that the scene's step lists hold only the
// components that do something in that step: most (transforms, graphics, blocks) do nothing.
#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

using FrameSteps = std::uint8_t;
constexpr FrameSteps kUpdateStep = 1;
constexpr FrameSteps kLateUpdateStep = 2;
constexpr FrameSteps kFixedUpdateStep = 4;
constexpr FrameSteps kAllFrameSteps = kUpdateStep | kLateUpdateStep | kFixedUpdateStep;

namespace detail {

// The step's bit, or none when the member pointer's type shows Component's own empty step.
template <class MemberPointer>
constexpr FrameSteps StepUnlessComponents(FrameSteps step) {
    return std::is_same_v<MemberPointer, void (Component::*)()> ? FrameSteps{0} : step;
}

}  // namespace detail

// A step is absent only when naming it finds Component's own empty one. A step that cannot be
// named from here was declared again, privately or protected, by the class or a base: present.
template <class T>
constexpr FrameSteps FrameStepsOf() {
    FrameSteps steps = 0;
    if constexpr (requires { &T::Update; })
        steps |= detail::StepUnlessComponents<decltype(&T::Update)>(kUpdateStep);
    else
        steps |= kUpdateStep;
    if constexpr (requires { &T::LateUpdate; })
        steps |= detail::StepUnlessComponents<decltype(&T::LateUpdate)>(kLateUpdateStep);
    else
        steps |= kLateUpdateStep;
    if constexpr (requires { &T::FixedUpdate; })
        steps |= detail::StepUnlessComponents<decltype(&T::FixedUpdate)>(kFixedUpdateStep);
    else
        steps |= kFixedUpdateStep;
    return steps;
}

}  // namespace engine
