#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace kelto {

class Component;
struct RoutineState;

/// A timed sequence written as a coroutine, and a value: made in one place, started on a component (its host)
/// with `Component::Start`, and awaitable by another routine. Its first step runs inside the call that starts it.
/// Take a routine's arguments by value, never write one as a capturing lambda, and keep temporaries out of
/// `co_await` expressions.
class Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Awaiting a routine that has not been started starts it on the awaiting routine's host and waits for its end.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() const noexcept {}

    struct promise_type {
        std::shared_ptr<RoutineState> state;
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

private:
    friend class Component;
    friend class Scheduler;
    explicit Routine(Frame frame) : _frame(frame) {}
    Frame _frame;
};

/// A started routine, weakly: tells whether it still runs, stops it, and can be awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool Running() const;
    /// Stopping a routine does not stop the routines it started.
    void Stop();
    bool await_ready() const noexcept { return !Running(); }
    void await_suspend(std::coroutine_handle<> awaiting) const;
    void await_resume() const noexcept {}

private:
    friend class Scheduler;
    friend class Component;
    friend class Routine;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}
    std::weak_ptr<RoutineState> _state;
};

/// What a routine can wait for. Each resumes the routine in a later step of some frame; all but game seconds also
/// step while the time scale is 0.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting) const;
    void await_resume() const noexcept {}
};
/// After this frame has been drawn.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting) const;
    void await_resume() const noexcept {}
};
/// Game seconds: slowed by the time scale, and stopped at 0.
struct Seconds {
    float seconds;
    explicit Seconds(float seconds) : seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting) const;
    void await_resume() const noexcept {}
};
/// Real seconds, whatever the time scale.
struct RealSeconds {
    float seconds;
    explicit RealSeconds(float seconds) : seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting) const;
    void await_resume() const noexcept {}
};
/// Checks the condition once a frame, from the next one on.
struct Until {
    std::function<bool()> condition;
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<> awaiting) const;
    void await_resume() const noexcept {}
};

}  // namespace kelto
