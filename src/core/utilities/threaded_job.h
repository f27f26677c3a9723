#pragma once
#include <atomic>
#include <functional>
#include <vector>

#include "engine/platform/job.h"
#include "engine/scene/routine.h"

namespace kelto {

/// Work on a worker thread whose result the main thread takes once the job is done: `ThreadFunction` runs on the
/// worker and fills the result fields, `OnFinished` runs on the main thread once `Update` sees the job done. Make
/// one with `std::make_shared`. A job whose work throws is done all the same, with its failure recorded, so that a
/// waiting routine never waits for good.
class ThreadedJob : public Job {
public:
    /// Asks the work to give up; it checks `AbortRequested` where it can. Nothing joins the thread.
    void Abort() { _abort = true; }
    /// Done, under the job's lock.
    bool JobDone() const { return IsDone(); }
    /// When done, calls `OnFinished` and answers true; otherwise false.
    bool Update();
    /// Calls `Update` once a frame and ends in the frame in which it answered true. Keeps the job alive meanwhile.
    Routine WaitFor();

protected:
    ThreadedJob() = default;
    /// On the worker thread.
    virtual void ThreadFunction() {}
    /// On the main thread.
    virtual void OnFinished() {}
    bool AbortRequested() const { return _abort; }

private:
    void Work() final { ThreadFunction(); }
    std::atomic<bool> _abort{false};
};

/// The older form of a worker: callbacks run in turn on a thread of their own. Nothing in the game makes one.
class ThreadObject : public Job {
public:
    ThreadObject() = default;
    /// Runs on the worker, in the order added; add them before `Start`.
    std::vector<std::function<void()>> AsyncCall;

    bool IsDone() const { return Job::IsDone(); }
    void Abort() {}
    bool Update();
    Routine WaitFor();

protected:
    virtual void OnFinished() {}

private:
    void Work() final {
        for (auto& call : AsyncCall) call();
    }
};

}  // namespace kelto
