/*
 * Polls a job once a frame until it is done, then calls `OnFinished`; an `Update` after that calls
 * it again.
 */
#include "core/utilities/threaded_job.h"

namespace kelto {

bool ThreadedJob::Update() {
    if (!JobDone()) return false;
    OnFinished();
    return true;
}

Routine ThreadedJob::WaitFor() {
    // Needs a job owned by a `std::shared_ptr`; without one `shared_from_this` throws.
    const auto keep = shared_from_this();
    while (!Update()) co_await NextFrame();
}

bool ThreadObject::Update() {
    if (!IsDone()) return false;
    OnFinished();
    return true;
}

Routine ThreadObject::WaitFor() {
    const auto keep = shared_from_this();
    while (!Update()) co_await NextFrame();
}

}  // namespace kelto
