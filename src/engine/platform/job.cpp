#include "engine/platform/job.h"

#include <exception>
#include <system_error>
#include <thread>

#include "engine/base/log.h"

namespace kelto {

void Job::Start() {
    {
        auto guard = Guard();
        if (_started) return;
        _started = true;
    }
    try {
        std::thread([self = shared_from_this()] { self->Run(); }).detach();
    } catch (const std::system_error& error) {
        // No thread to be had: the job fails at once rather than never finishing.
        Log::Error(fmt::format("Cannot start a worker: {}", error.what()));
        auto guard = Guard();
        _failure = error.what();
        _done = true;
    }
}

void Job::Run() {
    std::optional<std::string> failure;
    try {
        Work();
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "an exception of unknown type";
    }
    if (failure) Log::Error(fmt::format("A worker failed: {}", *failure));
    auto guard = Guard();
    _failure = std::move(failure);
    _done = true;
}

bool Job::IsDone() const {
    auto guard = Guard();
    return _done;
}

std::optional<std::string> Job::Failure() const {
    auto guard = Guard();
    return _failure;
}

bool Job::WaitFor(std::chrono::milliseconds limit) const {
    // Polled like a frame would, which keeps the job free of a condition variable it would need only for tests.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!IsDone()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace kelto
