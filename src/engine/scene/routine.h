#pragma once
// Routines are C++20 coroutines run by the world between frame steps. The first step runs inside the call that
// starts one; each `co_await` ends a step:
//
//     Routine Blink() {
//         co_await Seconds(0.5f);      // scaled game time
//         co_await NextFrame();        // the routines phase of the next frame
//         co_await EndOfFrame();       // after drawing, in the order the waits began
//         co_await Until(isReady);     // a named std::function<bool()>, checked once a frame
//         co_await SlideIn();          // another routine, run to its end
//     }
//
// Mind the compiler: put lambdas, aggregates and awaited results into named locals first, and take
// parameters by value.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineState;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    [[nodiscard]] bool Valid() const { return static_cast<bool>(handle_); }
    [[nodiscard]] Handle GetHandle() const { return handle_; }

    // Awaiting a routine from a routine runs it at once, as part of the caller.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

private:
    Handle handle_;
};

/// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until };

struct RoutineState {
    std::coroutine_handle<> current;  ///< the innermost routine that runs next
    WaitKind wait = WaitKind::None;
    double until = 0;                 ///< for timed waits
    long long frame = 0;              ///< frame in which the wait began
    std::function<bool()> predicate;  ///< for Until
    std::exception_ptr exception;
    bool done = false;
};

namespace detail {
/// The clock values that awaiters read; the world sets them each frame.
struct RoutineClock {
    double gameTime = 0;
    double realTime = 0;
    long long frame = 0;
};
RoutineClock& CurrentRoutineClock();
}  // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits the given seconds of scaled game time.
class Seconds {
public:
    explicit Seconds(float seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}

private:
    float seconds_;
};

/// Waits the given seconds of real time, unaffected by the time scale.
class RealSeconds {
public:
    explicit RealSeconds(float seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}

private:
    float seconds_;
};

/// Waits until the condition holds; it is checked once a frame, the first time in the next frame.
class Until {
public:
    explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}

private:
    std::function<bool()> condition_;
};

/// Names a started routine so that it can be stopped; empty when the routine ran to its end at once.
struct RoutineHandle {
    unsigned long long id = 0;
    [[nodiscard]] explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine
