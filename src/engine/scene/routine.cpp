/*
 * Runs coroutines and delayed calls from one shared task list. `Scheduler::Start` moves a
 * routine's frame into a `RoutineState`, lists it and steps it once; each `co_await` that suspends
 * records on the current state what it waits for. `RunFrame` and `RunEndOfFrame` then resume the
 * routines whose wait is over, and `Finish` frees a frame and resumes whoever awaited it. The
 * current routine is set only while `Resume` is stepping it, so the awaiters here throw when used
 * outside a started routine.
 */
#include "engine/scene/routine.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/internal/scheduler.h"
#include "engine/scene/internal/world_state.h"
#include "engine/scene/time.h"

namespace kelto {

enum class Wait { Nothing, NextFrame, EndOfFrame, GameTime, RealTime, Condition, Routine };

struct RoutineState {
    // Owned by this state and null once finished. The promise holds the state in return, so the
    // two keep each other alive until `Finish` destroys the frame.
    Routine::Frame frame;
    Handle host;
    Wait wait = Wait::Nothing;
    int64_t suspendedFrame = 0;
    double until = 0;
    std::function<bool()> condition;
    std::weak_ptr<RoutineState> awaited;
    std::exception_ptr error;
    // Set while the frame is executing: it must then be neither resumed again nor destroyed.
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

namespace {

/// A started routine or a delayed call, in the order started.
struct Task {
    // Set for a routine and null for a delayed call, which uses `call`, `due` and `done` instead.
    std::shared_ptr<RoutineState> routine;
    std::function<void()> call;
    Handle host;
    double due = 0;
    bool done = false;
};

struct SchedulerState {
    std::vector<Task> tasks;
    RoutineState* current = nullptr;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

RoutineState& Current() {
    RoutineState* current = State().current;
    if (!current) throw std::logic_error("a routine awaited outside of a started routine");
    return *current;
}

void Suspend(Wait wait) {
    RoutineState& current = Current();
    current.wait = wait;
    current.suspendedFrame = Time::FrameCount();
}

void WakeWaiters(const RoutineState& ended);

// Destroying the frame also drops the promise's hold on the state, so the caller must hold a
// `shared_ptr` of its own. `finished` is set before the waiters wake, so that they see this
// routine as ended.
void Finish(RoutineState& state) {
    if (state.frame) {
        state.frame.destroy();
        state.frame = nullptr;
    }
    state.finished = true;
    WakeWaiters(state);
}

/// Steps a routine until it next waits; ends it when it has finished, failed or been stopped meanwhile.
void Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->finished || state->running || !state->frame) return;
    SchedulerState& s = State();
    // Steps nest: a routine that starts another is still on the stack while the new one takes its
    // first step, so the outer one is put back afterwards.
    RoutineState* previous = s.current;
    s.current = state.get();
    state->running = true;
    state->wait = Wait::Nothing;
    state->frame.resume();
    state->running = false;
    s.current = previous;
    // A failure ends only this routine. It is logged here and not passed on, so a routine awaiting
    // this one simply continues.
    if (state->error) {
        try {
            std::rethrow_exception(state->error);
        } catch (const std::exception& error) {
            const Object* host = Object::Resolve(state->host);
            Log::Fault(fmt::format("{}: {}", host ? host->DebugName() : std::string("a routine"), error.what()));
        } catch (...) {
            Log::Fault("a routine threw an unknown exception");
        }
        state->error = nullptr;
        Finish(*state);
    } else if (state->stopped || state->frame.done()) {
        Finish(*state);
    }
}

void WakeWaiters(const RoutineState& ended) {
    // A routine that awaits another goes on in the same frame in which that one ends.
    std::vector<Task>& tasks = State().tasks;
    // Walked by index with a copied pointer, because a resumed waiter can start routines and so
    // move the list.
    for (size_t i = 0; i < tasks.size(); ++i) {
        std::shared_ptr<RoutineState> waiter = tasks[i].routine;
        if (waiter && !waiter->finished && waiter->wait == Wait::Routine && waiter->awaited.lock().get() == &ended)
            Resume(waiter);
    }
}

bool Ready(RoutineState& state) {
    switch (state.wait) {
        case Wait::Nothing: return false;
        // A routine suspended in frame 10 is ready from frame 11 on, however often it is checked
        // during frame 10.
        case Wait::NextFrame: return Time::FrameCount() > state.suspendedFrame;
        case Wait::EndOfFrame: return false;
        case Wait::GameTime: return Time::Now() >= state.until;
        case Wait::RealTime: return Time::RealNow() >= state.until;
        case Wait::Condition: {
            if (Time::FrameCount() <= state.suspendedFrame) return false;
            // A condition that throws leaves this false, so it is logged and asked again next
            // frame.
            bool ready = false;
            Guarded(Object::Resolve(state.host), [&] { ready = state.condition(); });
            return ready;
        }
        case Wait::Routine: {
            // An awaited state that no longer exists counts as ended; otherwise its waiter would
            // hang.
            auto awaited = state.awaited.lock();
            return !awaited || awaited->finished;
        }
    }
    return false;
}

// Erasing shifts the places of later tasks, so this runs only after a walk over the list is
// complete.
void Compact() {
    std::erase_if(State().tasks, [](const Task& t) { return t.done || (t.routine && t.routine->finished); });
}

}  // namespace

void Routine::promise_type::unhandled_exception() noexcept {
    if (state) state->error = std::current_exception();
}

Routine::Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_frame) _frame.destroy();
        _frame = std::exchange(other._frame, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

// The child takes its first step inside `Start`. If it ends there, returning false lets the parent
// go on without suspending; otherwise the parent's wait is recorded and `WakeWaiters` resumes it
// later.
bool Routine::await_suspend(std::coroutine_handle<>) {
    RoutineState& parent = Current();
    RoutineHandle child = Scheduler::Start(std::move(*this), parent.host);
    if (!child.Running()) return false;
    parent.wait = Wait::Routine;
    parent.awaited = child._state;
    parent.suspendedFrame = Time::FrameCount();
    return true;
}

bool RoutineHandle::Running() const {
    auto state = _state.lock();
    return state && !state->finished;
}

void RoutineHandle::Stop() {
    Scheduler::Stop(*this);
}

void RoutineHandle::await_suspend(std::coroutine_handle<>) const {
    Suspend(Wait::Routine);
    Current().awaited = _state;
}

void NextFrame::await_suspend(std::coroutine_handle<>) const {
    Suspend(Wait::NextFrame);
}

void EndOfFrame::await_suspend(std::coroutine_handle<>) const {
    Suspend(Wait::EndOfFrame);
}

void Seconds::await_suspend(std::coroutine_handle<>) const {
    Suspend(Wait::GameTime);
    // At game time 12.0, waiting 0.5 seconds gives 12.5, and the first `RunFrame` at or past that
    // resumes the routine.
    Current().until = Time::Now() + seconds;
}

void RealSeconds::await_suspend(std::coroutine_handle<>) const {
    Suspend(Wait::RealTime);
    Current().until = Time::RealNow() + seconds;
}

void Until::await_suspend(std::coroutine_handle<>) const {
    Suspend(Wait::Condition);
    Current().condition = condition;
}

RoutineHandle Scheduler::Start(Routine routine, Handle host) {
    if (!routine._frame) return {};
    auto state = std::make_shared<RoutineState>();
    // Taking the frame out leaves `routine` empty, so its destructor does not destroy what the
    // state now owns.
    state->frame = std::exchange(routine._frame, nullptr);
    // Must precede the first step: an exception thrown there is stored through this pointer.
    state->frame.promise().state = state;
    state->host = host;
    State().tasks.push_back({state, nullptr, host});
    RoutineHandle handle(state);
    Resume(state);
    return handle;
}

// The action never runs inside this call, even for 0 seconds; it waits for a `RunFrame` that finds
// it due.
void Scheduler::Invoke(Handle host, std::function<void()> action, float seconds) {
    State().tasks.push_back({nullptr, std::move(action), host, Time::Now() + seconds});
}

void Scheduler::CancelInvokes(Handle host) {
    // Only marked, not erased, since a callback may cancel while `RunFrame` is walking the list.
    for (Task& task : State().tasks)
        if (!task.routine && task.host == host) task.done = true;
}

void Scheduler::StopAll(Handle host) {
    // The size is read anew each time, so routines that woken waiters start on this host during
    // the walk are stopped too.
    for (size_t i = 0; i < State().tasks.size(); ++i) {
        std::shared_ptr<RoutineState> routine = State().tasks[i].routine;
        if (!routine || routine->finished || !(routine->host == host)) continue;
        routine->stopped = true;
        // A routine that stops its own host's routines is still executing; `Resume` finishes it
        // once it has suspended.
        if (!routine->running) Finish(*routine);
    }
}

void Scheduler::Stop(const RoutineHandle& handle) {
    auto routine = handle._state.lock();
    if (!routine || routine->finished) return;
    routine->stopped = true;
    if (!routine->running) Finish(*routine);
}

void Scheduler::RunFrame() {
    // Tasks started on the way are added to the list, which may move: each is found again by its place.
    std::vector<Task>& tasks = State().tasks;
    // Fixed beforehand, so tasks added during the walk are first looked at in the next frame.
    const size_t count = tasks.size();
    for (size_t i = 0; i < count; ++i) {
        Task& task = tasks[i];
        if (task.done) continue;
        if (task.routine) {
            std::shared_ptr<RoutineState> routine = task.routine;
            if (routine->finished) continue;
            if (!Object::Resolve(routine->host)) {
                routine->stopped = true;
                Finish(*routine);
                continue;
            }
            if (Ready(*routine)) Resume(routine);
        } else if (Time::Now() >= task.due) {
            // Marked before the host check and the call, so that it runs at most once and is
            // dropped if its host is gone.
            task.done = true;
            const Object* host = Object::Resolve(task.host);
            if (!host) continue;
            // Moved out first: the call may add tasks, and a growing list would move the function
            // while it runs.
            std::function<void()> call = std::move(tasks[i].call);
            Guarded(host, call);
        }
    }
    Compact();
}

void Scheduler::RunEndOfFrame() {
    std::vector<Task>& tasks = State().tasks;
    const size_t count = tasks.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> routine = tasks[i].routine;
        if (routine && !routine->finished && routine->wait == Wait::EndOfFrame) {
            if (Object::Resolve(routine->host)) Resume(routine);
            else Finish(*routine);
        }
    }
    Compact();
}

int Scheduler::RunningCount() {
    return static_cast<int>(std::count_if(State().tasks.begin(), State().tasks.end(), [](const Task& t) {
        return t.routine && !t.routine->finished;
    }));
}

}  // namespace kelto
