#pragma once
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace kelto {

/// Work done on a worker thread while the game goes on; the main thread looks at `IsDone()` once a frame and then
/// reads the result. A subclass writes its result under `Guard()` in `Work()` and reads it under the same lock.
///
/// Each job gets a thread of its own, detached: a download stuck on a dead network must never hold the window open
/// at exit. The thread co-owns its job and otherwise touches only the log and the clock, which are never destroyed, so
/// the program may exit at any moment of the work.
class Job : public std::enable_shared_from_this<Job> {
public:
    virtual ~Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    /// Starts the work; a job runs once, and later calls do nothing. Make the job with `std::make_shared`.
    void Start();
    bool IsDone() const;
    /// What went wrong, once the work has thrown; the job is done all the same.
    std::optional<std::string> Failure() const;
    /// Blocks until the job is done or the time is up; for tests and tools, never inside a frame.
    bool WaitFor(std::chrono::milliseconds limit) const;

protected:
    Job() = default;
    /// Runs on the worker thread. An exception is recorded as the job's failure.
    virtual void Work() = 0;
    std::unique_lock<std::mutex> Guard() const { return std::unique_lock(_lock); }

private:
    void Run();

    mutable std::mutex _lock;
    bool _started = false;
    bool _done = false;
    std::optional<std::string> _failure;
};

/// A job whose work yields one value.
template <class Value>
class ResultJob : public Job {
public:
    /// The value, once done and unless the work failed.
    std::optional<Value> Result() const {
        auto guard = Guard();
        return _result;
    }

protected:
    virtual Value Compute() = 0;

private:
    void Work() final {
        auto result = Compute();
        auto guard = Guard();
        _result = std::move(result);
    }

    std::optional<Value> _result;
};

}  // namespace kelto
