#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace kelto::bake {

/// Calls work(i) for every i below count, on as many threads as the machine has cores. The first exception thrown
/// is rethrown here once every thread has stopped; the rest of the work is then skipped.
template <typename Work>
void ForEachInParallel(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next = 0;
    std::exception_ptr failure;
    std::mutex failureLock;
    auto worker = [&] {
        for (std::size_t i; (i = next++) < count;) {
            try {
                work(i);
            } catch (...) {
                std::lock_guard lock(failureLock);
                if (!failure) failure = std::current_exception();
                next = count;
            }
        }
    };
    const std::size_t threadCount = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, count);
    std::vector<std::jthread> threads;
    for (std::size_t t = 1; t < threadCount; ++t) threads.emplace_back(worker);
    worker();
    threads.clear();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace kelto::bake
