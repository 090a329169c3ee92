/*
 * Passes control between nested coroutines and records in one shared RoutineState what the
 * innermost one waits for. Awaiting a routine links the child to its parent and jumps into it;
 * finishing jumps back, or sets `done` when no parent is left. The wait types just note kind, time
 * and frame, and the scheduler later resumes `current`.
 */
#include "engine/scene/routine.h"

namespace engine {

namespace detail {
RoutineClock& CurrentRoutineClock() {
    static RoutineClock clock;
    return clock;
}
}  // namespace detail

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.state) p.state->current = p.continuation;
        return p.continuation;
    }
    if (p.state) p.state->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    if (child.state) child.state->current = handle_;
    return handle_;
}

void Routine::await_resume() {
    // A child's exception surfaces at the parent's co_await, and so climbs to the outermost
    // routine.
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

static void BeginWait(Routine::Handle h, WaitKind kind, double until = 0) {
    RoutineState* s = h.promise().state;
    if (!s) return;
    s->current = h;
    s->wait = kind;
    s->until = until;
    s->frame = detail::CurrentRoutineClock().frame;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    BeginWait(h, WaitKind::NextFrame);
}
void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    BeginWait(h, WaitKind::EndOfFrame);
}
void Seconds::await_suspend(Routine::Handle h) const noexcept {
    // Stored as an absolute time: 0.5 seconds begun at game time 10 end at 10.5.
    BeginWait(h, WaitKind::GameSeconds, detail::CurrentRoutineClock().gameTime + seconds_);
}
void RealSeconds::await_suspend(Routine::Handle h) const noexcept {
    BeginWait(h, WaitKind::RealSeconds, detail::CurrentRoutineClock().realTime + seconds_);
}
void Until::await_suspend(Routine::Handle h) noexcept {
    BeginWait(h, WaitKind::Until);
    if (RoutineState* s = h.promise().state) s->predicate = std::move(condition_);
}

}  // namespace engine
