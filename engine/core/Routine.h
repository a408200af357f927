// Routines that span frames, written as C++20 coroutines:
//   engine::Routine Blink() { co_await engine::WaitForSeconds{1.5f}; ... }
// Started with Component::StartCoroutine; a routine may co_await another routine.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

using RoutineId = std::uint32_t;

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Until };

class Routine {
  public:
    struct promise_type {
        // g++ 12 initialises fields from the coroutine's arguments without a declared constructor.
        promise_type() = default;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Kept, not logged here: the scene names the routine's component, and a routine that
        // awaits this one fails with it.
        void unhandled_exception() { error = std::current_exception(); }

        WaitKind wait = WaitKind::None;
        double resumeAt = 0.0;
        std::uint64_t resumeFrame = 0;
        std::function<bool()> until;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !handle_ || handle_.done(); }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // co_await another routine: it runs at once and the caller continues when it is done.
    bool await_ready() const noexcept { return Done(); }
    bool await_suspend(Handle caller);
    // Rethrows what the awaited routine threw, so that the caller ends with it.
    void await_resume() const;

  private:
    Handle handle_;
};

// Resumes once `seconds` of game time have passed (at least the next frame).
struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes after this frame has been rendered.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes in the first routine step in which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
