/*
 * Compares real clock readings once a frame, so long frames can only lengthen the wait.
 */
#include "core/time/coroutine_utils.h"

#include "engine/scene/time.h"

namespace kelto::CoroutineUtils {

Routine WaitForUnscaledSeconds(float time) {
    const double start = Time::RealNow();
    while (Time::RealNow() - start < time) co_await NextFrame();
}

}  // namespace kelto::CoroutineUtils
