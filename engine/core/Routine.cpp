/*
 * Links awaited routines to their callers and records in the promise what a suspended routine
 * waits for. The awaiters here only store the condition; whoever steps the routines reads it and
 * resumes them.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// The child link is set before the first resume and leads from the caller to the routine to resume
// next. A child that finishes without waiting drops the link, and false lets the caller carry on
// at once.
bool Routine::await_suspend(Handle caller) {
    caller.promise().child = handle_;
    handle_.resume();
    if (handle_.done()) {
        caller.promise().child = {};
        return false;
    }
    return true;
}

void Routine::await_resume() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const {
    auto& promise = handle.promise();
    promise.wait = WaitKind::Seconds;
    promise.resumeAt = Time::TimeSinceStart() + seconds;
    // Never in the frame that started the wait.
    promise.resumeFrame = Time::FrameCount() + 1;
}

void NextFrame::await_suspend(Routine::Handle handle) const {
    handle.promise().wait = WaitKind::NextFrame;
    handle.promise().resumeFrame = Time::FrameCount() + 1;
}

void WaitForEndOfFrame::await_suspend(Routine::Handle handle) const {
    handle.promise().wait = WaitKind::EndOfFrame;
}

void WaitUntil::await_suspend(Routine::Handle handle) const {
    handle.promise().wait = WaitKind::Until;
    handle.promise().until = condition;
}

}  // namespace engine
